#!/usr/bin/env python3
"""Writes the hand file of innate spell-like abilities:

    data/rows/97-hsm.sql   hsm rows of the catalogue creatures (uses per day, caster level,
                           ability), of the gnome and duergar race bodies, and the spell-like
                           abilities of the half-fiend and half-celestial templates by hit dice

    python3 tools/regras/hsm.py [--srd ../shared/srd]

Creatures and their innate spells (and the psionic creatures' psi-like powers) are read from
the open rules' race files (PCGen conversion), found by the English name the importer gave
each catalogue creature; spells and powers by the importer's English-to-Portuguese tables. Every row names its creature and spell, and the
build stops (CHECK of the temporary table) when either is not found under that name.
"""

import argparse
import json
import os
import re
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comum import base_db as _base_db, importer, lit  # noqa: E402

# The SRD folder sits beside the checkout.
SRD_PADRAO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'shared', 'srd'))


def base_db():
    return _base_db('97')


ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ROWS = os.path.join(ROOT, 'data', 'rows')
OUT = os.path.join(ROWS, '97-hsm.sql')
FIRST_ID = 9101

ABILITY = {'CHA': 'Carisma', 'INT': 'Inteligência', 'WIS': 'Sabedoria'}


def spell_key(name):
    """PCGen's spell names to the importer's: 'Restoration (Lesser)' -> 'Restoration, Lesser'."""
    n = name.strip()
    m = re.fullmatch(r'(.+?) \((Lesser|Greater|Mass|Psionic)\b[^)]*\)', n)
    if m:
        return f'{m.group(1)}, {m.group(2)}'
    n = re.sub(r'\s*\([^)]*\)$', '', n)
    return SPELL_ALIAS.get(n, n)


def pcgen_innate(srd):
    """race name -> [(times, caster level, ability, [spell names])]."""
    out = {}
    files = ['monsters/rsrd_races.lst', 'epic/rsrd_races_epic.lst', 'psionics/rsrd_races.lst']
    for f in files:
        for line in open(os.path.join(srd, 'pcgen-rsrd', 'rsrd', f), encoding='utf-8', errors='replace'):
            if 'SPELLS:Innate' not in line or line.startswith('#'):
                continue
            name = line.split('\t')[0].strip()
            # The psionic versions of core creatures (and the psionic duergar) would double
            # the core abilities the monster file already gives them.
            if f.startswith('psionics/') and (name.endswith('(Psionic)') or name == 'Duergar'):
                continue
            for tok in line.rstrip('\n').split('\t'):
                if not tok.startswith('SPELLS:Innate'):
                    continue
                parts = tok.split('|')[1:]
                times, cl, unit, spells, ab = None, None, None, [], None
                for p in parts:
                    if p.startswith('TIMES='):
                        times = p[6:]
                    elif p.startswith('TIMEUNIT='):
                        unit = p[9:]
                    elif p.startswith('CASTERLEVEL='):
                        cl = p[12:]
                    elif p.startswith('PRE') or p.startswith('!PRE'):
                        continue
                    elif p:
                        nm, _, dc = p.partition(',')
                        spells.append(nm)
                        g = re.search(r'\+(CHA|INT|WIS)', dc)
                        ab = ab or (g.group(1) if g else None)
                out.setdefault(name, []).append((times, unit, cl, ab, spells))
    return out


def uses(times, unit):
    if times == 'ATWILL':
        return 'à vontade'
    if unit == 'Hour':
        return f'{times}/hora'
    return f'{times}/dia'


# The templates' spell-like abilities, from the hit dice on (they add up as hit dice grow).
HALF_FIEND = [(1, 'Darkness', '3/dia'), (3, 'Desecrate', '1/dia'), (5, 'Unholy Blight', '1/dia'),
              (7, 'Poison', '3/dia'), (9, 'Contagion', '1/dia'), (11, 'Blasphemy', '1/dia'),
              (13, 'Unhallow', '1/dia'), (15, 'Horrid Wilting', '1/dia'), (17, 'Summon Monster IX', '1/dia'),
              (19, 'Destruction', '1/dia')]
HALF_CELESTIAL = [(1, 'Protection from Evil', '3/dia'), (1, 'Bless', '1/dia'), (3, 'Aid', '1/dia'),
                  (3, 'Detect Evil', '1/dia'), (5, 'Cure Serious Wounds', '1/dia'),
                  (5, 'Neutralize Poison', '1/dia'), (7, 'Holy Smite', '1/dia'), (7, 'Remove Disease', '1/dia'),
                  (9, 'Dispel Evil', '1/dia'), (11, 'Holy Word', '1/dia'), (13, 'Holy Aura', '3/dia'),
                  (13, 'Hallow', '1/dia'), (15, 'Charm Monster, Mass', '1/dia'),
                  (17, 'Summon Monster IX', '1/dia'), (19, 'Resurrection', '1/dia')]

# Race bodies: the gnome (Charisma 10 or more) and the duergar, whose caster level is twice
# its class level (the row's "NIV" takes the character's level).
RACES = {4: ('Gnomo', [('1', 'Speak with Animals'), ('1', 'Dancing Lights'), ('1', 'Ghost Sound'),
                       ('1', 'Prestidigitation')], '1', 'Carisma'),
         715: ('Duergar', [('1', 'Enlarge Person'), ('1', 'Invisibility')], 'NIV', 'Inteligência')}

# Abilities named unlike their spell. Create Wine, Draw Moisture and Steaming Rainstorm are
# no spells of the catalogue and stay out.
SPELL_ALIAS = {'Magic Circle against Good': 'Magic Circle Against Good',
               'Magic Circle against Evil': 'Magic Circle Against Evil',
               'Magic Circle against Chaos': 'Magic Circle Against Chaos',
               'Magic Circle against Law': 'Magic Circle Against Law',
               'Grant up to three wishes': 'Wish'}

# Creatures whose race file gives no innate spells: drow, svirfneblin (caster level = class
# level, the row's "NIV") and the noble salamander.
OWN = [(295, [('1/dia', 'Dancing Lights'), ('1/dia', 'Darkness'), ('1/dia', 'Faerie Fire')], 'NIV'),
       (326, [('1/dia', 'Blindness/Deafness'), ('1/dia', 'Blur'), ('1/dia', 'Disguise Self')], 'NIV'),
       (479, [('3/dia', 'Burning Hands'), ('3/dia', 'Fireball'), ('3/dia', 'Flaming Sphere'),
              ('3/dia', 'Wall of Fire'), ('1/dia', 'Dispel Magic'), ('1/dia', 'Summon Monster VII')], '15')]
# Rows that share another's innate spells (class-level stat blocks and race bodies).
COPY = {268: 715, 379: 'Hound Archon', 569: 'Unicorn', 393: 'Lammasu',
        8826: 'Pegasus', 8839: 'Unicorn', 8877: 'Drider', 8899: 'Lammasu', 8918: 'Gynosphinx'}

# PCGen race names that differ from the stat blocks'.
RACE_ALIAS = {
    'Angel (Astral Deva)': 'Astral Deva', 'Angel (Planetar)': 'Planetar', 'Angel (Solar)': 'Solar',
    'Planetouched (Aasimar)': 'Aasimar, 1st-Level Warrior', 'Planetouched (Tiefling)': 'Tiefling, 1st-Level Warrior',
    'Archon (Hound)': 'Hound Archon', 'Archon (Lantern)': 'Lantern Archon', 'Archon (Trumpet)': 'Trumpet Archon',
    'Titan (Elder)': 'Titan,Elder', 'Treant (Elder)': 'Treant,Elder',
    'Dromite': 'Dromite, 1st-Level Warrior', 'Half-Giant': 'Half-Giant, 1st-Level Warrior',
    'Maenad': 'Maenad, 1st-Level Warrior',
}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--srd', default=SRD_PADRAO)
    args = ap.parse_args()
    imp = importer()
    tr = imp.pt_map('monsters.tsv')
    sp = imp.pt_map('spells.tsv')
    # Psi-like abilities name powers.
    for k, v in imp.pt_map('powers.tsv').items():
        sp.setdefault(k, v)
    data = json.load(open(os.path.join(args.srd, 'srd35-html-monsters', 'monsters.json'), encoding='utf-8'))
    db = base_db()
    by_name = {n: i for i, n in db.execute('SELECT ID, MONSTRO FROM monstro')}
    names = {i: n for n, i in by_name.items()}
    spells = {n: i for i, n in db.execute('SELECT ID, MAGIA FROM magias')}
    eng = {}
    for m in data:
        e = m['name']
        nome = tr.get(e, (None, None))[1] or imp.monster_pattern(e, tr)
        eng.setdefault(e.lower(), by_name[nome])

    def creature(race):
        cands = [RACE_ALIAS.get(race, race)]
        m = re.fullmatch(r'(.+?) \((\w+) \((.+)\)\)', race)
        if m:
            cands.append(f'{m.group(2)} {m.group(1)} ({m.group(3)})')
        m = re.fullmatch(r'(.+?) \((.+)\)', race)
        if m:
            cands.append(f'{m.group(1)} {m.group(2)}')
            cands += [f'{m.group(2)} {m.group(1)}', f'{m.group(1)}, {m.group(2)}', m.group(2), m.group(1)]
        for c in cands:
            if c.lower() in eng:
                return eng[c.lower()]
        return None

    def spell(e):
        k = spell_key(e)
        nome = sp.get(k, (None, None))[1]
        return nome if nome in spells else None

    rows, missing = [], []
    for race, entries in sorted(pcgen_innate(args.srd).items()):
        cid = creature(race)
        if cid is None:
            missing.append(f'creature {race}')
            continue
        seen = set()
        for times, unit, cl, ab, lst in entries:
            lvl = cl if cl and re.fullmatch(r'\d+', cl) else None
            for s in lst:
                nome = spell(s)
                if nome is None:
                    missing.append(f'spell {s} ({race})')
                    continue
                key = (cid, nome, uses(times, unit))
                if key in seen:
                    continue
                seen.add(key)
                rows.append((cid, names[cid], nome, uses(times, unit), lvl, ABILITY.get(ab, 'Carisma')))
    for cid, (nm, lst, lvl, ab) in RACES.items():
        for q, s in lst:
            rows.append((cid, nm, spell(s), f'{q}/dia', lvl, ab))
    for cid, lst, lvl in OWN:
        for q, s in lst:
            nome = spell(s)
            if nome is None:
                raise SystemExit(f'spell {s} not found')
            rows.append((cid, names[cid], nome, q, lvl, 'Carisma'))
    # Stat blocks and race bodies of a creature that has its list already.
    for cid, src in COPY.items():
        src_id = src if isinstance(src, int) else eng[src.lower()]
        rows += [(cid, names[cid], r[2], r[3], r[4], r[5]) for r in rows if r[0] == src_id]

    out = []
    w = out.append
    w('-- Innate spell-like abilities. Written by tools/regras/hsm.py: change the tables there and')
    w('-- run it again.')
    w('--')
    w('-- Each row names its creature and its spell; a renamed or moved row stops the build through')
    w('-- the CHECK of the temporary table, rather than giving a creature another spell.')
    w('')
    w('CREATE TEMP TABLE hsm_novo (')
    w('  ID INTEGER PRIMARY KEY, ID_MON INTEGER NOT NULL, MONSTRO TEXT NOT NULL, MAGIA TEXT NOT NULL,')
    w('  ACHOU INTEGER CHECK (ACHOU = 1), ID_MAG INTEGER CHECK (ID_MAG IS NOT NULL),')
    w('  QTD_DIA TEXT, NIV_CONJ TEXT, ATRIBUTO TEXT);')
    i = FIRST_ID
    for cid, nm, magia, q, lvl, ab in rows:
        w(f'INSERT INTO hsm_novo VALUES ({i},{cid},{lit(nm)},{lit(magia)},'
          f'(SELECT count(*) FROM monstro WHERE ID = {cid} AND MONSTRO = {lit(nm)}),'
          f'(SELECT ID FROM magias WHERE MAGIA = {lit(magia)}),{lit(q)},{lit(lvl)},{lit(ab)});')
        i += 1
    w('INSERT INTO hsm (ID, ID_MON, ID_MAG, QTD_DIA, NIV_CONJ, ATRIBUTO, TIPO)')
    w("SELECT ID, ID_MON, ID_MAG, QTD_DIA, NIV_CONJ, ATRIBUTO, '1' FROM hsm_novo;")
    w('DROP TABLE hsm_novo;')
    w('')
    w('-- Half-fiend (27) and half-celestial (28): one band per ability, from the hit dice that')
    w('-- give it on, so that a creature has every ability of its hit dice and below.')
    w('CREATE TEMP TABLE modelo_hsm (')
    w('  ID_MOD INTEGER NOT NULL, MODELO TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1),')
    w('  DV_I INTEGER NOT NULL, MAGIA TEXT NOT NULL, ID_HSM INTEGER CHECK (ID_HSM IS NOT NULL), QTD_DIA TEXT);')
    for mid, mnome, table in ((27, 'Meio-Abissal', HALF_FIEND), (28, 'Meio-Celestial', HALF_CELESTIAL)):
        for dv, s, q in table:
            nome = spell(s)
            if nome is None:
                raise SystemExit(f'spell {s} not found')
            w(f'INSERT INTO modelo_hsm VALUES ({mid},{lit(mnome)},'
              f'(SELECT count(*) FROM modelo WHERE ID = {mid} AND MODELO = {lit(mnome)}),{dv},{lit(nome)},'
              f'(SELECT ID FROM magias WHERE MAGIA = {lit(nome)}),{lit(q)});')
    w('INSERT INTO modelo_dv (ID_MOD, DV_I, DV_F, ID_HSM, QTD_DIA)')
    w('SELECT ID_MOD, DV_I, 999, ID_HSM, QTD_DIA FROM modelo_hsm;')
    w('DROP TABLE modelo_hsm;')
    open(OUT, 'w', encoding='utf-8').write('\n'.join(out) + '\n')
    for m in missing:
        print('not found:', m)
    print(len(rows), 'rows')


if __name__ == '__main__':
    main()
