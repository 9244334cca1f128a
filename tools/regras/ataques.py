#!/usr/bin/env python3
"""Writes the saves of creature special attacks:

    data/rows/97-ataques-especiais.sql   TESTE ("FOR", "REF", "VON"), HAB_CD (the ability
                                         the DC is based on, or the DC itself), EFEITO
                                         ("Anula", "Reduz", "Parcial", "Desacredita") and the
                                         damage dice of the special attacks whose text in the
                                         open rules names a save; and the COMPLEMENTO of those
                                         whose effect the text states: a poison's DC with its
                                         initial and secondary damage, the checks that free
                                         one from a web, the spawn a creature leaves, the
                                         fire of a hot body

    python3 tools/regras/ataques.py [--srd ../shared/srd]

The texts are the ability descriptions of the open rules' race files (PCGen conversion),
keyed "Creature ~ Ability" (or "Family ~ Ability" for every stat block of a family);
creatures are found by the English name the importer gave them, abilities by the importer's
table of special abilities. True dragons take their breath weapon and frightful presence from
the per-age columns of the stat blocks, the race bodies copied from a creature its saves.
Every update must change a row, or the build stops (CHECK of the temporary table).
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
    return _base_db('97-ataques')


ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ROWS = os.path.join(ROOT, 'data', 'rows')
OUT = os.path.join(ROWS, '97-ataques-especiais.sql')

SAVE = {'Fortitude': 'FORT', 'Reflex': 'REF', 'Will': 'VON'}
BASE = {'Strength': 'FOR', 'Dexterity': 'DES', 'Constitution': 'CON', 'Intelligence': 'INT',
        'Wisdom': 'SAB', 'Charisma': 'CAR'}


def read_save(desc):
    """(save, dc basis, effect, dice count, die) of an ability text, or None."""
    m = re.search(r'\b(Fortitude|Reflex|Will)\b(?: save)?[^.]{0,20}?\bDC (\d+)|\bDC (\d+) (Fortitude|Reflex|Will)\b', desc)
    b = re.search(r'DCs? (?:is|are) (Strength|Dexterity|Constitution|Intelligence|Wisdom|Charisma)[- ]\s*based', desc)
    if not m:
        # A DC that varies with size is only named by its ability ("a Reflex save ... The save
        # DC is Constitution-based").
        m = b and re.search(r'\b(Fortitude|Reflex|Will) (?:save|saving throw)()()()', desc)
        if not m:
            return None
    save = SAVE[m.group(1) or m.group(4)]
    dc = m.group(2) or m.group(3)
    basis = BASE[b.group(1)] if b else dc
    tail = desc[m.start():m.start() + 160].lower()
    if 'half' in tail:
        efeito = 'Reduz'
    elif 'partial' in tail:
        efeito = 'Parcial'
    elif 'disbelie' in tail:
        efeito = 'Desacredita'
    else:
        efeito = 'Anula'
    # Dice only for damage a save halves; other texts roll their dice for durations and the like.
    d = efeito == 'Reduz' and re.search(r'(\d+)d(\d+)(?:\+\d+)? (?:points of )?(?:\w+ )?damage|damage (\d+)d(\d+)', desc)
    qtd = dado = None
    if d:
        qtd = d.group(1) or d.group(3)
        dado = 'd' + (d.group(2) or d.group(4))
    return save, basis, efeito, qtd, dado


ABILITY_PT = {'Str': 'Força', 'Dex': 'Destreza', 'Con': 'Constituição', 'Int': 'Inteligência', 'Wis': 'Sabedoria',
              'Cha': 'Carisma'}
ABILITY_PT.update({'Strength': 'Força', 'Dexterity': 'Destreza', 'Constitution': 'Constituição',
                   'Intelligence': 'Inteligência', 'Wisdom': 'Sabedoria', 'Charisma': 'Carisma'})
DAMAGE = r'(\d+(?:d\d+)?(?:[+-]\d+)?) (Str|Dex|Con|Int|Wis|Cha|Strength|Dexterity|Constitution|Intelligence|Wisdom|Charisma)\b'

# Poisons whose damage the open rules give in a table by size (the race files only say so):
# ability damaged, and the initial and secondary damage by size.
POISON_BY_SIZE = {
    'Monstrous Spider': ('Força', {'Tiny': '1d2', 'Small': '1d3', 'Medium': '1d4', 'Large': '1d6', 'Huge': '1d8',
                                 'Gargantuan': '2d6', 'Colossal': '2d8'}),
    'Monstrous Centipede': ('Destreza', {'Tiny': '1', 'Small': '1d2', 'Medium': '1d3', 'Large': '1d4', 'Huge': '1d6',
                                    'Gargantuan': '1d8', 'Colossal': '2d6'}),
    'Monstrous Scorpion': ('Constituição', {'Tiny': '1d2', 'Small': '1d2', 'Medium': '1d3', 'Large': '1d4', 'Huge': '1d6',
                                   'Gargantuan': '1d8', 'Colossal': '1d10'}),
    'Viper Snake': ('Constituição', {s: '1d6' for s in ('Tiny', 'Small', 'Medium', 'Large', 'Huge')}),
}
# (creature, attack, (save, DC basis, effect, dice, die) or None, complement) the race files
# describe only under another creature.
HAND = [('Abyssal Greater Basilisk', 'Olhar Petrificante', ('FORT', 'CAR', 'Anula', None, None),
         'transforma em pedra permanentemente, alcance 9 m'),
        ('Greater Shadow', 'Criar Cria', None, 'humanoide reduzido a Força 0 vira sombra em 1d4 rodadas'),
        # As the fear spell of an 8th-level caster.
        ('Avoral', 'Aura de Medo', ('VON', '17', 'Anula', None, None), 'raio de 6 m, 1/dia, como o medo'),
        # The half-dragon's breath of a gold dragon's line.
        ('Golden Protector (Celestial Half-Dragon Lammasu)', 'Sopro', ('REF', 'CON', 'Reduz', '6', 'd8'),
         'cone de 9 m de fogo, 6d8, 1/dia'),
        ('Neothelid', 'Sopro', ('REF', 'CON', 'Reduz', None, None), None),
        ('Thought Slayer', 'Olhar Devorador de Mentes', ('FORT', 'CAR', 'Anula', None, None), None)]
# Names the race files give an attack that the catalogue writes otherwise.
NAME_ALIAS = {'Veneno': 'Envenenamento'}


def poison_text(desc, dc):
    """"CD 13, inicial 1d6 de Força, secundário 2d6 de Força" from a poison's text."""
    out = [f'CD {dc}'] if dc else []
    both = re.search(r'initial and secondary damage (?:of )?' + DAMAGE, desc)
    ini = re.search(r'initial damage (?:of )?' + DAMAGE, desc)
    sec = re.search(r'secondary damage (?:of )?' + DAMAGE, desc)
    if both:
        d = f'{both.group(1)} de {ABILITY_PT[both.group(2)]}'
        out += [f'inicial {d}', f'secundário {d}']
    elif ini or sec:
        if ini:
            out.append(f'inicial {ini.group(1)} de {ABILITY_PT[ini.group(2)]}')
        if sec:
            out.append(f'secundário {sec.group(1)} de {ABILITY_PT[sec.group(2)]}')
    elif re.search(r'initial damage [^,]+, secondary damage [^.]+', desc):
        g = re.search(r'initial damage ([^,]+), secondary damage ([^.]+)', desc)
        out += [f'inicial {effect_pt(g.group(1))}', f'secundário {effect_pt(g.group(2))}']
    elif re.search(r'fall unconscious', desc):
        out.append('inconsciência; depois de 1 minuto, inconsciente por 2d4 horas')
    elif re.search(r'nightmare-haunted sleep for (\S+) minutes', desc):
        out.append('sono de pesadelos por ' + re.search(r'sleep for (\S+) minutes', desc).group(1) + ' minutos')
    elif re.search(r'unable to heal', desc):
        out.append('o dano da mordida não se cura, natural nem magicamente')
    return ', '.join(out) or None


EFFECT_PT = [(r'\bsleep\b', 'sono'), (r'\bparalysis\b', 'paralisia'), (r'\bfor another\b', 'por mais'),
             (r'\bfor\b', 'por'), (r'\bminutes?\b', lambda g: 'minutos' if g.group(0).endswith('s') else 'minuto'),
             (r'\bhours?\b', lambda g: 'horas' if g.group(0).endswith('s') else 'hora'), (r'\bweeks\b', 'semanas'),
             (r'\bnone\b', 'nenhum')]


def effect_pt(text):
    t = text.strip()
    for pat, rep in EFFECT_PT:
        t = re.sub(pat, rep, t)
    return t


def con_dc(m):
    """10 + half the hit dice + the Constitution modifier of a stat block."""
    hd = re.match(r'\s*(\d+)d', m['hit_dice'] or '')
    con = re.search(r'Con (\d+)', m['abilities'] or '')
    return 10 + (int(hd.group(1)) // 2 if hd else 0) + ((int(con.group(1)) - 10) // 2 if con else 0)


def no_save_text(what, desc, spawn_names):
    """Complement of an attack without a save whose text gives its effect: the spawn a
    creature leaves and when, the fire of a hot body, the checks that free one from a web."""
    w = what.lower()
    if w == 'create spawn':
        g = re.search(r'becomes? (?:a|an) ([\w ]+?) (?:under [^.]*?)?(?:in|within|after) (\d+d\d+|\d+) (rounds?|days?)', desc) \
            or re.search(r'rise after (\d+d\d+) (days?) as (\w+)', desc)
        if not g:
            return None
        if g.re.pattern.startswith('rise'):
            quem, tempo, unidade = g.group(3), g.group(1), g.group(2)
        else:
            quem, tempo, unidade = g.group(1), g.group(2), g.group(3)
        quem = spawn_names.get(quem.strip().lower().rstrip('s'), quem)
        return f'vira {quem} em {tempo} {"dias" if unidade.startswith("day") else "rodadas"}'
    if w == 'heat':
        g = re.search(r'(\d+d\d+)(?: points of)?(?: extra)? fire damage', desc)
        return f'+{g.group(1)} de fogo' if g else 'dano de fogo extra ao tocar'
    if w == 'web':
        esc = re.search(r'DC (\d+) Escape Artist', desc)
        brk = re.search(r'DC (\d+) Strength', desc)
        if esc and brk:
            return f'Arte da Fuga CD {esc.group(1)}, romper com Força CD {brk.group(1)}'
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--srd', default=SRD_PADRAO)
    args = ap.parse_args()
    imp = importer()
    tr = imp.pt_map('monsters.tsv')
    spells = {e.lower(): v[1] for e, v in imp.pt_map('spells.tsv').items()}
    data = json.load(open(os.path.join(args.srd, 'srd35-html-monsters', 'monsters.json'), encoding='utf-8'))
    db = base_db()
    by_name = {n: i for i, n in db.execute('SELECT ID, MONSTRO FROM monstro')}
    eng, family, block = {}, {}, {}
    for m in data:
        e = m['name']
        nome = tr.get(e, (None, None))[1] or imp.monster_pattern(e, tr)
        cid = by_name[nome]
        block.setdefault(cid, m)
        eng.setdefault(e.lower(), cid)
        p = e.split(', ')
        if len(p) == 2:
            eng.setdefault(f'{p[1]} {p[0]}'.lower(), cid)
        eng.setdefault(re.sub(r'\s*\(.*\)$', '', e).lower(), cid)
        # A family ("Monstrous Spider", "Devil") names every stat block of its section.
        for part in m['section'].split(' / '):
            family.setdefault(part.strip().lower(), []).append(cid)
        family.setdefault(p[0].lower(), []).append(cid)
    spawn_names = {re.sub(r'\s*\(.*\)$', '', m['name']).lower():
                   (tr.get(m['name'], (None, None))[1] or imp.monster_pattern(m['name'], tr)).lower() for m in data}
    spawn_names.update({'zombie': 'zumbi'})
    table = imp.SPECIALS_TABLE
    names = {i: n for n, i in by_name.items()}
    # A race body is the copy of one creature, special abilities and all: found by them.
    sig = {}
    for mon, aq, nome, compl in db.execute('SELECT ID_MON, AQ, NOME, coalesce(COMPLEMENTO, \'\') FROM especiais '
                                           'WHERE ID_MON IS NOT NULL ORDER BY ID_MON, ID'):
        sig.setdefault(mon, []).append((aq, nome, compl))
    source = {}
    for mon, lst in sig.items():
        if mon < 8700:
            source.setdefault(tuple(lst), []).append(mon)
    copies = {}
    for mon, lst in sig.items():
        if mon < 8800:
            continue
        # The race's own qualities come after the copied ones: the longest source list that
        # begins the race body's.
        for n in range(len(lst), 0, -1):
            src = source.get(tuple(lst[:n]), [])
            if len(src) > 1:
                # Creatures alike in their abilities: the one the race is named after.
                src = [i for i in src if names.get(i) == re.sub(r' \(Raça\)$', '', names.get(mon, ''))]
            if src:
                if len(src) == 1:
                    copies.setdefault(src[0], []).append(mon)
                break
    bonus = {}
    for mon, b in db.execute('SELECT ID_MON, BONUS FROM monstro_atq WHERE BONUS IS NOT NULL ORDER BY ID'):
        bonus.setdefault(mon, []).append(b)
    attacks = {}
    for i, mon, nome in db.execute("SELECT ID, ID_MON, NOME FROM especiais WHERE AQ = 'A' AND ID_MON IS NOT NULL"):
        attacks.setdefault((mon, nome), []).append(i)

    found, texts = {}, {}
    files = ['basics/rsrd_abilities_race.lst', 'psionics/rsrd_abilities_race.lst']
    for f in files:
        for line in open(os.path.join(args.srd, 'pcgen-rsrd', 'rsrd', f), encoding='utf-8', errors='replace'):
            if line.startswith('#'):
                continue
            cols = line.rstrip('\n').split('\t')
            key = next((c[4:] for c in cols if c.startswith('KEY:')), cols[0])
            # The first DESC may be only a template ("[Poison DC = %1]"); the text is the longest.
            desc = max((c[5:] for c in cols if c.startswith('DESC:')), key=len, default='')
            if ' ~ ' not in key or not desc:
                continue
            who, what = key.split(' ~ ', 1)
            cid = eng.get(who.lower()) or eng.get(who.lower().replace('daeva', 'deva')) \
                or eng.get(re.sub(r'^(.+?) \((.+)\)$', r'\2 \1', who).lower())
            cids = [cid] if cid else family.get(who.lower(), [])
            if cid is None and len(cids) == 1:
                cid = cids[0]
            nome = table.get(what.lower()) or table.get(re.sub(r'\s*\(.*\)$', '', what).lower())
            if nome is None:
                try:
                    nome = imp.special_pt(what)[0]
                except NameError:
                    nome = None
            for c in cids:
                n = next((x for x in (nome, NAME_ALIAS.get(nome), spells.get(what.lower())) if (c, x) in attacks), None)
                if n is None:
                    continue
                s = read_save(desc)
                m = block.get(c)
                if s and cid is None and s[1] not in BASE.values():
                    # A family's text with a DC of its own gives no DC for each member.
                    s = None
                if what.lower() == 'poison' and m:
                    size = POISON_BY_SIZE.get(who)
                    if size and not s:
                        s = ('FORT', 'CON', 'Anula', None, None)
                    if s:
                        dc = s[1] if s[1] not in BASE.values() else None
                        if dc is None:
                            g = re.search(r'Fortitude DC (\d+)|DC (\d+) Fortitude', desc)
                            dc = (g.group(1) or g.group(2)) if g and cid else str(con_dc(m))
                        text = poison_text(desc, dc)
                        if size and m['size'] in size[1]:
                            d = size[1][m['size']]
                            text = f'CD {dc}, inicial {d} de {size[0]}, secundário {d} de {size[0]}'
                        texts[(c, n)] = text
                elif not s:
                    t = no_save_text(what, desc, spawn_names)
                    if t and cid is None and what.lower() == 'web' and m:
                        # Monstrous spiders: escape by the Constitution DC, burst at 4 more.
                        t = None
                    if what.lower() == 'web' and m and who == 'Monstrous Spider':
                        dc = con_dc(m)
                        t = f'Arte da Fuga CD {dc}, romper com Força CD {dc + 4}'
                    if what.lower() == 'heat' and not re.match(r'\+\d', t or ''):
                        # The family's text gives no amount: the creature's attacks carry it.
                        g = re.search(r'mais (\d+(?:d\d+)?) de fogo', ' '.join(bonus.get(c, [])))
                        t = f'+{g.group(1)} de fogo' if g else t
                    if t:
                        texts[(c, n)] = t
                        if what.lower() == 'web':
                            found.setdefault((c, n), (None, 'CON', None, None, None))
                        if what.lower() == 'heat':
                            g = re.match(r'\+(\d+)(d\d+)', texts[(c, n)])
                            if g:
                                found.setdefault((c, n), (None, None, None, g.group(1), g.group(2)))
                    continue
                if s:
                    found[(c, n)] = s
    # Attacks the race files describe only under another creature.
    for who, n, save, text in HAND:
        c = eng[who.lower()]
        if (c, n) in attacks:
            if save:
                found[(c, n)] = save
            if text:
                texts[(c, n)] = text
    # True dragons: the breath weapon (Reflex half) and the frightful presence (Will negates)
    # of every age, both by the dragon's own ability.
    for c, m in block.items():
        dados = re.match(r'\s*(\d+)(d\d+)', m['age'] and m['breath_weapon'] or '')
        if dados and (c, 'Sopro') in attacks:
            found[(c, 'Sopro')] = ('REF', 'CON', 'Reduz', dados.group(1), dados.group(2))
        if m['age'] and (c, 'Presença Aterradora') in attacks:
            found[(c, 'Presença Aterradora')] = ('VON', 'CAR', 'Anula', None, None)
        # Crush (a save against being pinned) and tail sweep (half damage), at the breath's DC.
        if m['age'] and (c, 'Esmagar') in attacks:
            found[(c, 'Esmagar')] = ('REF', 'CON', 'Anula', None, None)
        if m['age'] and (c, 'Varrer com a Cauda') in attacks:
            found[(c, 'Varrer com a Cauda')] = ('REF', 'CON', 'Reduz', None, None)
    # The lycanthrope's curse: a DC 15 Fortitude save for every lycanthrope.
    for (c, n) in attacks:
        if n == 'Maldição da Licantropia':
            found[(c, n)] = ('FORT', '15', 'Anula', None, None)
            texts[(c, n)] = 'humanoide ou gigante mordido em forma animal ou híbrida contrai licantropia'
    w = out_lines = []
    w = out_lines.append
    w('-- Saves of creature special attacks. Written by tools/regras/ataques.py: change it and run it')
    w('-- again. Every update must change a row; a row renamed or moved stops the build.')
    w('')
    w('CREATE TEMP TABLE ataque_guarda (linhas INTEGER CHECK (linhas >= 1));')
    for (cid, nome) in sorted(set(found) | set(texts)):
        save, basis, efeito, qtd, dado = found.get((cid, nome), (None, None, None, None, None))
        sets = []
        if save:
            sets += [f'TESTE = {lit(save)}', f'EFEITO = {lit(efeito)}']
        if basis:
            sets.append(f'HAB_CD = {lit(basis)}')
        if qtd:
            sets.append(f'QTD_DADO = coalesce(QTD_DADO, {lit(qtd)})')
            sets.append(f'DADO = coalesce(DADO, {lit(dado)})')
        if (cid, nome) in texts:
            sets.append(f'COMPLEMENTO = coalesce(COMPLEMENTO, {lit(texts[(cid, nome)])})')
        # The race bodies copied from a creature take its saves too.
        owners = [cid] + copies.get(cid, [])
        w(f"UPDATE especiais SET {', '.join(sets)} WHERE ID_MON IN ({', '.join(map(str, owners))}) AND AQ = 'A' "
          f"AND NOME = {lit(nome)};")
        w('INSERT INTO ataque_guarda VALUES (changes());')
    w('DROP TABLE ataque_guarda;')
    open(OUT, 'w', encoding='utf-8').write('\n'.join(out_lines) + '\n')
    print(len(found), 'saves,', len(texts), 'texts')


if __name__ == '__main__':
    main()
