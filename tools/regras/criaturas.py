#!/usr/bin/env python3
"""Writes the hand file of creature corrections and organisations:

    data/rows/96-criaturas.sql   class levels, base land speeds, the organisation texts in
                                 the roster form ("Gangue (4-9); Bando (10-100), ...") with a
                                 readable Portuguese sentence beside them

    python3 tools/regras/criaturas.py [--srd ../shared/srd]

It reads the rules rows as the build loads them before this file and the SRD stat blocks the
importer read (creatures are found by the name the importer gave them). Every statement is
keyed by id and guarded by the row's current name, so a change of the import order stops the
build instead of writing onto another creature. Commit the written file with any change here.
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
    return _base_db('96')


ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ROWS = os.path.join(ROOT, 'data', 'rows')
OUT = os.path.join(ROWS, '96-criaturas.sql')


def metres(feet):
    m = feet * 0.3
    return str(int(m)) if m == int(m) else f'{m:.1f}'.replace('.', ',')


# Class levels ------------------------------------------------------------------------------

CLASS_ID = {'Warrior': 18, 'Fighter': 6, 'Wizard': 8, 'Cleric': 3, 'Ranger': 11, 'Paladin': 10,
            'Blackguard': 40, 'Barbarian': 1, 'Psion': 51, 'Sorcerer': 5, 'Adept': 12}


def class_levels(m):
    """(class id, levels, racial hit dice) of a stat block named after its class levels."""
    g = re.search(r', (\d+)(?:st|nd|rd|th)-Level (\w+)', m['name'])
    if not g or g.group(2) not in CLASS_ID:
        return None
    levels = int(g.group(1))
    dice = [int(n) for n in re.findall(r'(\d+)d\d+', m['hit_dice'].split('(')[0])]
    racial = dice[0] if len(dice) > 1 else 0
    return CLASS_ID[g.group(2)], levels, racial


# Organisations -----------------------------------------------------------------------------

# English grouping -> a word of the editor's list (Part of the creature editor's fixed list).
ORG_NAME = {
    'solitary': 'Solitário', 'pair': 'Dupla', 'binary': 'Dupla', 'gang': 'Gangue', 'band': 'Bando',
    'pack': 'Matilha', 'squad': 'Esquadrão', 'tribe': 'Tribo', 'team': 'Equipe', 'company': 'Companhia',
    'troupe': 'Trupe', 'colony': 'Colônia', 'flock': 'Revoada', 'pride': 'Matilha', 'mob': 'Turba',
    'clutch': 'Ninhada', 'patrol': 'Patrulha', 'warband': 'Bando de Guerra', 'brood': 'Ninhada',
    'cluster': 'Aglomerado', 'swarm': 'Enxame', 'herd': 'Manada', 'flight': 'Revoada', 'crowd': 'Turba',
    'family': 'Família', 'school': 'Cardume', 'troop': 'Tropa', 'pod': 'Cardume', 'crew': 'Equipe',
    'clan': 'Clã', 'hive': 'Colmeia', 'patch': 'Canteiro', 'covey': 'Convenção', 'nest': 'Ninho',
    'cloud': 'Nuvem', 'plague': 'Praga', 'infestation': 'Infestação', 'cete': 'Grei', 'domesticated': 'Domesticado',
    'grove': 'Canteiro', 'eyrie': 'Ninho', 'conscription team': 'Equipe', 'platoon': 'Esquadrão',
    'mixed patch': 'Canteiro Misto', 'wing': 'Revoada', 'hunting party': 'Grupo de Caça',
    'slaver brood': 'Ninhada Escravagista', 'group': 'Grupo', 'warden squad': 'Esquadrão',
    'guardian detail': 'Guarda', 'tomb guard': 'Guarda da Tumba', 'mounted': 'Montado', 'noble party': 'Comitiva',
    'any': 'Qualquer', 'storm': 'Nuvem', 'tangle': 'Infestação', 'fright': 'Nuvem', 'terror': 'Praga',
    'grace': 'Manada', 'string': 'Cordão', 'party': 'Grupo', 'buzz': 'Enxame', 'click': 'Colônia',
    'mass': 'Aglomerado', 'command line': 'Falange', 'hell brigade': 'Legião', 'court': 'Ordem',
    'progression': 'Hoste', 'polyp': 'Pólipo', 'madness': 'Hospício', 'facet': 'Aglomerado',
    'congregate': 'Convenção', 'illumination': 'Irmandade', 'hunting/raiding party': 'Grupo de Caça',
    'hunting/raiding/trading party': 'Grupo de Caça',
}

ROLE = {'sergeant': 'Sargento', 'lieutenant': 'Tenente', 'captain': 'Capitão', 'leader': 'Líder',
        'chieftain': 'Chefe', 'sorcerer': 'Feiticeiro', 'cleric': 'Clérigo', 'adept': 'Adepto',
        'fighter': 'Guerreiro', 'elder': 'Ancião', 'bodyguard': 'Guarda-costas', 'guard': 'Guarda',
        'underpriestesse': 'Subsacerdotisa', 'priestess': 'Sacerdotisa', 'baron': 'Barão'}
ROLE_CLASS = {'sorcerer': 5, 'cleric': 3, 'adept': 12, 'fighter': 6, 'underpriestesse': 3, 'priestess': 3}


def dice_range(t):
    m = re.fullmatch(r'(\d+)d(\d+)(?:\+(\d+))?', t)
    if not m:
        return None
    n, f, k = int(m.group(1)), int(m.group(2)), int(m.group(3) or 0)
    return (n + k, n * f + k)


def count_of(t):
    t = t.strip()
    r = dice_range(t)
    if r:
        return r
    m = re.fullmatch(r'(\d+)(?:\s*(?:–|-|or|to)\s*(\d+))?', t)
    if m:
        lo = int(m.group(1))
        return (lo, int(m.group(2) or lo))
    return None


def fmt(r):
    return str(r[0]) if r[0] == r[1] else f'{r[0]}-{r[1]}'


def split_top(text, seps):
    """Splits at the separators that stand outside parentheses."""
    out, depth, cur, i = [], 0, '', 0
    while i < len(text):
        c = text[i]
        if c == '(':
            depth += 1
        elif c == ')':
            depth -= 1
        if depth == 0:
            hit = next((s for s in seps if text.startswith(s, i)), None)
            if hit:
                out.append(cur)
                cur = ''
                i += len(hit)
                continue
        cur += c
        i += 1
    out.append(cur)
    return [p.strip() for p in out if p.strip()]


def ordinal(t):
    return int(re.match(r'\d+', t).group(0))


LEVEL = r'(\d+)(?:st|nd|rd|th)'


# Phrases of the organisation texts -> the stat block they mean.
ALIAS = {
    'ice devil': 'Ice Devil (Gelugon)', 'bearded devil': 'Bearded Devil (Barbazu)',
    'bone devil': 'Bone Devil (Osyluth)', 'horned devil': 'Horned Devil (Cornugon)',
    'barbed devil': 'Barbed Devil (Hamatula)', 'hell hound': 'Hellhound', 'orc': 'Orc, 1st-Level Warrior',
    'goblin': 'Goblin, 1st-Level Warrior', 'goblin warrior': 'Goblin, 1st-Level Warrior',
    'worker': 'Formian Worker', 'warrior': 'Formian Warrior', 'taskmaster': 'Formian Taskmaster',
    'myrmarch': 'Formian Myrmarch', 'violet fungi': 'Violet Fungus', 'griffon': 'Griffon',
    'troll': 'Troll', 'ogre': 'Ogre', 'evil giant': 'Hill Giant', 'werewolf lord': 'Werewolf Lord, Human Form',
    'werewolve': 'Werewolf, Human Form', 'werewolf': 'Werewolf, Human Form', 'zombie': 'Human Commoner Zombie',
    'mummy lord': 'Mummy Lord, 10th-Level Cleric', 'mummie': 'Mummy', 'shark': 'Shark, Medium',
    'giant ant soldier': 'Giant Ant, Soldier', 'soldier': 'Giant Ant, Soldier',
    'giant beetle': 'Giant Stag Beetle', 'riding giant beetle': 'Giant Stag Beetle',
    'brown bear': 'Bear, Brown', 'monitor lizard': 'Lizard, Monitor', 'dire wolve': 'Dire Wolf',
    'wolve': 'Wolf', 'treant': 'Treant', 'old white dragon': 'White Dragon, Old',
    'juvenile bronze dragon': 'Bronze Dragon, Juvenile', 'elder fire elemental': 'Fire Elemental, Elder',
    'three-headed sirrush': 'Three-Headed Sirrush', 'hyena': 'Hyena',
}


class Creatures:
    """Finds a creature by an English (plural) phrase of the organisation text."""

    def __init__(self, data, ids):
        self.by = {}
        self.section = {ids[m['name']]: m['section'] for m in data}
        for m in data:
            e = m['name']
            i = ids[e]
            keys = {e.lower()}
            p = e.split(', ')
            if len(p) == 2:
                keys.add(f'{p[1]} {p[0]}'.lower())
            for k in keys:
                self.by.setdefault(k, i)

    def find(self, phrase):
        p = phrase.lower().strip()
        p = re.sub(r'\s+(mounts?|each)$', '', p)
        cands = [p]
        for a, b in (('ies', 'y'), ('ves', 'f'), ('es', ''), ('s', ''), ('ves', 'fe'), ('en', 'an')):
            if p.endswith(a):
                cands.append(p[:-len(a)] + b)
        for c in cands:
            c = ALIAS.get(c, c).lower()
            if c in self.by:
                return self.by[c]
        return None


class Org:
    def __init__(self, creatures, self_id, humanoid):
        self.cr = creatures
        self.self_id = self_id
        self.humanoid = humanoid
        self.skipped = []

    def member(self, t):
        """One member phrase -> (spec text, description) or None (left out)."""
        t = t.strip().rstrip('.').strip()
        t = re.sub(r'^(and|plus|with)\s+', '', t)
        if not t or re.search(r'noncombatants', t):
            return None
        per = None
        m = re.search(r'\s+per\s+(\d+)\s+adults?$', t)
        if m:
            per = int(m.group(1))
            t = t[:m.start()]
        cls = None
        # "1 3rd-level sergeant", "2d4 6th-level lieutenants"
        m = re.fullmatch(r'(\d+(?:d\d+)?(?:\s*(?:–|-|or)\s*\d+)?)\s+' + LEVEL + r'\s*-?\s*level\s+(\w+?)s?', t)
        lvl = None
        if m:
            cnt, lvl, role = count_of(m.group(1)), (int(m.group(2)),) * 2, m.group(3).lower()
        else:
            # "1 leader of 4th–6th level", "1 or 2 lieutenants of 4th or 5th level",
            # "1 sorcerer or cleric of 7th–10th level"
            m = re.fullmatch(r'(\d+(?:\s*(?:–|-|or)\s*\d+)?)\s+([a-z, ]+?)\s+of\s+' + LEVEL
                             + r'(?:\s*(?:–|-|or)\s*' + LEVEL + r')?\s+level', t)
            if m:
                cnt = count_of(m.group(1))
                a = int(m.group(3))
                lvl = (a, int(m.group(4) or a))
                role = re.split(r',|\s+or\s+', m.group(2))[0].strip()
                role = role[:-1] if role.endswith('s') and role[:-1] in ROLE else role
            else:
                role = None
        if role is not None:
            if role not in ROLE:
                self.skipped.append(t)
                return None
            cls = ROLE_CLASS.get(role, 18 if self.humanoid else None)
            count = f'/{per}' if per else fmt(cnt)
            spec = f'({count})[{fmt(lvl)}]' + (f'{{{cls}}}' if cls else '') + ROLE[role]
            plural = cnt != (1, 1) and not per
            quem = ROLE[role].lower()
            if plural:
                quem = 'capitães' if quem == 'capitão' else ('barões' if quem == 'barão' else quem + 's')
            n = fmt(cnt).replace('-', ' a ')
            desc = (f'1 {quem} a cada {per}' if per else f'{n} {quem}') + f' de nível {fmt(lvl).replace("-", " a ")}'
            return spec, desc
        # "10–24 worgs", "2–5 Medium earth elementals", "1 dominated creature"
        m = re.fullmatch(r'(\d+(?:d\d+(?:\+\d+)?)?(?:\s*(?:–|-|or)\s*\d+)?)\s+(.+)', t)
        if m:
            cnt = count_of(m.group(1))
            what = m.group(2)
            cid = self.cr.find(what)
            if cid is None:
                self.skipped.append(t)
                return None
            count = f'/{per}' if per else fmt(cnt)
            return (f'({count})<{cid}>', cid, count)
        self.skipped.append(t)
        return None

    def entry(self, text):
        """'gang (4–9)' -> (name, head count, member specs)."""
        m = re.fullmatch(r'([A-Za-z/ ]+?)\s*(?:\((.*)\))?', text.strip().rstrip('.'))
        if not m:
            return None
        word = m.group(1).strip().lower()
        inner = (m.group(2) or '').strip()
        if word not in ORG_NAME:
            return None
        name = ORG_NAME[word]
        if not inner:
            head = {'solitary': (1, 1), 'pair': (2, 2), 'binary': (2, 2)}.get(word, (1, 1))
            return name, head, []
        inner = inner.split(';')[0]
        inner = re.sub(r'adept, cleric, or sorcerer|sorcerer or cleric|adept or (?:cleric|sorcerer)', 'adept', inner)
        # Of two alternatives the roster takes the first.
        inner = re.sub(r'(\d+[–-]\d+ [a-z ]+?) or \d+[–-]\d+ [a-z ]+?(?=$|,| and)', r'\1', inner)
        inner = re.sub(r'(\d+[–-]\d+ [a-z ]+?) or (?:\d+[–-]\d+ )?[a-z ]+?(?=$|,| and)', r'\1', inner)
        inner = re.sub(r'(\d+[–-]\d+) (goblin warriors) with worg mounts', r'\1 \2, \1 worgs', inner)
        parts = split_top(re.sub(r'\bplus\b', ',', inner), [', and ', ', ', ' and ', ','])
        head, members = None, []
        first = parts[0]
        hc = count_of(first)
        if hc:
            head = hc
            parts = parts[1:]
        else:
            # "2–4 mephits of mixed types", "3–8 swarms", "1 balor, 1 marilith, ..."
            g = re.fullmatch(r'(\d+(?:\s*(?:–|-)\s*\d+)?)\s+(.+)', first)
            if g:
                what = g.group(2)
                if re.search(r'swarms?|of mixed types|hags? of any kind', what) or self.cr.section.get(self.cr.find(what)) == self.cr.section.get(self.self_id):
                    head = count_of(g.group(1))
                    parts = parts[1:]
            if head is None and first.startswith('with '):
                head = (1, 1)
            if head is None:
                head = (1, 1)
        for p in parts:
            if p.startswith('with ') and p.endswith('mounts'):
                cid = self.cr.find(p[5:])
                if cid:
                    members.append((f'({fmt(head)})<{cid}>', cid, fmt(head)))
                    continue
            r = self.member(p)
            if r:
                members.append(r)
        return name, head, members


def describe_member(r, names):
    if len(r) == 2:
        return r[1]
    _, cid, count = r
    if count.startswith('/'):
        return f'1 {names[cid].lower()} a cada {count[1:]}'
    return f'{count.replace("-", " a ")} {names[cid]}'


def convert(org, self_id, creatures, names, humanoid, section_org=None):
    """The roster text and the readable sentence of one organisation, or None."""
    text = org.strip()
    if text.startswith('(same as'):
        text = section_org or 'Solitary'
    if text.startswith('Wyrmling'):
        return None  # dragons: chosen by age below
    text = text.replace('Solitary Solitary', 'Solitary')
    text = re.sub(r'^Solitary, or in company of (.+)$', r'Solitary or company (1 plus \1)', text)
    text = re.sub(r'^Solitary or in the company of (.+)$', r'Solitary or company (1 plus \1)', text)
    text = re.sub(r'^Solitary \(1 plus', 'Solitary or company (1 plus', text)
    text = re.sub(r'^Solitary \(with rider\)$', 'Solitary', text)
    text = re.sub(r', or solitary plus (.+)$', r', or company (1 plus \1)', text)
    text = re.sub(r'or with grove of treants', 'or grove (1 plus 4–7 treants)', text)
    text = re.sub(r'or with juvenile bronze dragon', 'or pair (1 plus 1 juvenile bronze dragon)', text)
    text = re.sub(r'or with tribe', '', text)
    text = re.sub(r'hell brigade \(1 infernal and 1d4 balors, or 1 infernal and 1d4 pit fiends\)',
                  'hell brigade (1 plus 1d4 balors)', text)
    text = re.sub(r'binary \(pair\)', 'binary', text)
    text = re.sub(r'mounted \(1, on nightmare\)', 'mounted (1 plus 1 nightmare)', text)
    text = re.sub(r'covey \(3, on nightmares\)', 'covey (3 plus 3 nightmares)', text)
    text = text.replace('brood (2–4),or', 'brood (2–4), or')
    o = Org(creatures, self_id, humanoid)
    entries = []
    for raw in split_top(text, [', or ', ' or ', ', ', '; ', ',']):
        raw = re.sub(r'^or\s+', '', raw)
        e = o.entry(raw)
        if e is None:
            o.skipped.append(raw)
            continue
        entries.append(e)
    if not entries:
        return None
    return build(entries, names), o.skipped


def build(entries, names):
    used, roster, readable = [], [], []
    for name, head, members in entries:
        n = name
        k = 2
        # An entry whose name sits inside an earlier one would be found there first.
        while n in used or any(n in u for u in used) or any(u == n for u in used):
            n = f'{name} {"Maior" if k == 2 else k}'
            k += 1
        used.append(n)
        spec = f'{n} ({fmt(head)})'
        if members:
            spec += ', ' + ', '.join(r[0] for r in members)
        roster.append(spec)
        desc = f'{n.lower()} ({fmt(head).replace("-", " a ")}'
        if members:
            desc += ' mais ' + ', '.join(describe_member(r, names) for r in members)
        readable.append(desc + ')')
    sentence = readable[0] if len(readable) == 1 else ', '.join(readable[:-1]) + ' ou ' + readable[-1]
    return '; '.join(roster), sentence[0].upper() + sentence[1:]


# The bestiary's groups (the editor's fixed list), by the stat block's English name.
GROUPS = [
    (r'^(Black|Blue|Green|Red|White) Dragon, ', 'Dragão Cromático'),
    (r'^(Brass|Bronze|Copper|Gold|Silver) Dragon, ', 'Dragão Metálico'),
    (r'^Angel, ', 'Anjo'),
    (r'Archon', 'Arconte'),
    (r'^(Babau|Balor|Bebilith|Dretch|Glabrezu|Hezrou|Marilith|Nalfeshnee|Quasit|Retriever|Succubus|Vrock)$', 'Demônio'),
    (r'Devil \(|^(Erinyes|Hellcat.*|Imp|Lemure|Pit Fiend)$', 'Diabo'),
    (r'^Air Elemental', 'Elemental do Ar'), (r'^Earth Elemental', 'Elemental da Terra'),
    (r'^Fire Elemental', 'Elemental do Fogo'), (r'^Water Elemental', 'Elemental da Água'),
    (r'Mephit', 'Mephit'), (r'Slaad', 'Slaad'), (r'Yuan-Ti', 'Yuan-ti'), (r'Naga\b', 'Naga'),
    (r'(Cloud|Fire|Frost|Hill|Stone|Storm) Giant', 'Gigante'), (r'^Ogre', 'Ogro'), (r'^Troll', 'Troll'),
    (r'Xorn', 'Xorn'), (r'Salamander', 'Salamandra'), (r'^Formian|^Giant Ant', 'Formiga'),
    (r'Spider', 'Aranha'), (r'Centipede', 'Centopeia'), (r'Snake|Viper', 'Cobra'),
    (r'^(Deinonychus|Elasmosaurus|Megaraptor|Triceratops|Tyrannosaurus)', 'Dinossauro'),
    (r'sphinx', 'Esfinge'), (r'Hydra', 'Hidra'), (r'Titan', 'Titã'),
    (r'^(Dog|Dog, Riding|Blink Dog|Hellhound|Yeth Hound)$', 'Cão'), (r'Tiger', 'Tigre'),
    (r'Rakshasa', 'Rakshasa'), (r'Minotaur', 'Minotauro'), (r'^Merfolk', 'Povo do Mar'),
    (r'Treant', 'Ente'), (r'^(Annis|Green Hag|Sea Hag)$', 'Bruxa'), (r'Doppelganger', 'Doppelganger'),
    (r'^(Goblin|Hobgoblin|Bugbear)', 'Goblin'), (r'^Orc\b', 'Orc'), (r'^(Dwarf|Duergar)\b', 'Anão'),
    (r'^(Elf|Drow)\b', 'Elfo'), (r'^(Gnome|Svirfneblin)\b', 'Gnomo'), (r'^Halfling', 'Halfling'),
    (r'^Human\b', 'Humano'), (r'^Centaur', 'Centauro'),
    (r'^(Dryad|Nixie|Nymph|Pixie|Satyr|Grig)', 'Fada'),
]


def group_of(eng):
    return next((g for rx, g in GROUPS if re.search(rx, eng)), None)


DRAGON_YOUNG = ('Wyrmling', 'Very young', 'Young', 'Juvenile', 'Young adult')


def dragon_org(m, creatures, names):
    colour, age = m['name'].split(' Dragon, ')
    if age in DRAGON_YOUNG:
        return build([('Solitário', (1, 1), []), ('Ninhada', (2, 5), [])], names)
    young = creatures.find(f'{colour} Dragon, Young')
    members = [(f'(2-5)<{young}>', young, '2-5')] if young else []
    return build([('Solitário', (1, 1), []), ('Dupla', (2, 2), []), ('Família', (1, 2), members)], names)


# Rows not in the stat blocks: the name of the row they copy, or a text of their own.
OWN_ORG = {
    8701: ('Solitário (1)', 'Solitário'),
    8702: ('Solitário (1); Cardume (2-20)', 'Solitário ou cardume (2 a 20)'),
    8703: ('Solitário (1); Dupla (2)', 'Solitário ou dupla'),
    8704: ('Solitário (1); Domesticado (1)', 'Solitário ou domesticado'),
    8705: ('Solitário (1); Domesticado (1)', 'Solitário ou domesticado'),
    8706: ('Colônia (10-40); Revoada (10-50)', 'Colônia (10 a 40) ou revoada (10 a 50)'),
    8707: ('Solitário (1); Matilha (5-12)', 'Solitário ou matilha (5 a 12)'),
}
# Playable-race bodies that copy a catalogue creature's organisation.
COPY_ORG = {8822: 'Centaur', 8825: 'Blink Dog', 8826: 'Pegasus', 8839: 'Unicorn', 8854: 'Winter Wolf',
            8856: 'Worg', 8870: 'Hellhound', 8872: 'Aranea', 8877: 'Drider', 8899: 'Lammasu',
            8914: 'Androsphinx', 8918: 'Gynosphinx', 8921: 'Dark Naga', 8922: 'Guardian Naga',
            8923: 'Spirit Naga', 8925: 'Water Naga', 8926: 'Couatl', 8932: 'Average Salamander',
            9098: 'Formian Warrior', 9237: 'Average Xorn', 9238: 'Manticore', 9282: 'Pseudodragon',
            9732: 'Dragonne'}

# The goblin tribe as the roster shows it (sergeants and leaders are warriors).
GOBLIN = ('Gangue (4-9); Bando (10-100), (/20)[3]{18}Sargento, (1)[4-6]{18}Líder; '
          'Bando de Guerra (10-24), (10-24)<575>; Tribo (40-400), (/20)[3]{18}Sargento, '
          '(1-2)[4-5]{18}Tenente, (1)[6-8]{18}Líder, (10-24)<575>, (2-4)<17>',
          'Gangue (4 a 9), bando (10 a 100 mais 100% de não combatentes, 1 sargento de nível 3 a cada 20 '
          'adultos e 1 líder de nível 4 a 6), bando de guerra (10 a 24 montados em worgs) ou tribo (40 a 400 '
          'mais 100% de não combatentes, 1 sargento de nível 3 a cada 20 adultos, 1 ou 2 tenentes de nível '
          '4 ou 5, 1 líder de nível 6 a 8, 10 a 24 worgs e 2 a 4 lobos atrozes)')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--srd', default=SRD_PADRAO)
    args = ap.parse_args()
    imp = importer()
    tr = imp.pt_map('monsters.tsv')
    data = json.load(open(os.path.join(args.srd, 'srd35-html-monsters', 'monsters.json'), encoding='utf-8'))
    db = base_db()
    by_name = {n: i for i, n in db.execute('SELECT ID, MONSTRO FROM monstro')}
    names = {i: n for n, i in by_name.items()}
    ids, blocks = {}, {}
    for m in data:
        e = m['name']
        if e in ids:
            continue
        nome = tr.get(e, (None, None))[1] or imp.monster_pattern(e, tr)
        ids[e] = by_name[nome]
        blocks[e] = m
    creatures = Creatures(list(blocks.values()), ids)
    section_org = {}
    for m in blocks.values():
        if not m['organization'].startswith('(same'):
            section_org.setdefault(m['section'], m['organization'])
    player_race = {r[0] for r in db.execute('SELECT ID_MON FROM raca WHERE ID_CLA IS NOT NULL')}
    row = {r[0]: r for r in db.execute('SELECT ID, MONSTRO, TIPO, QTD_DV, ID_CLA, NIV_CLA, DESL_TERRA, DESL_NADO, DESL_VOO FROM monstro')}

    out = []
    w = out.append
    w('-- Creature corrections and organisations. Written by tools/regras/criaturas.py: change the')
    w('-- tables there and run it again.')
    w('--')
    w('-- Each row names the creature its id must hold; a different name stops the build through the')
    w('-- CHECK of the temporary table, rather than writing onto another creature.')
    w('')
    w('CREATE TEMP TABLE cria_ajuste (')
    w('  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1),')
    w('  MUDA_CLA INTEGER, ID_CLA INTEGER, NIV_CLA INTEGER, QTD_DV INTEGER, DESL_TERRA TEXT, DESL_NADO TEXT, DESL_VOO TEXT,')
    w('  ORG TEXT, ORGANIZACAO TEXT, RACIAL TEXT);')

    fix = {}

    def put(i, **kv):
        fix.setdefault(i, {}).update(kv)

    # Class levels: the catalogue put the type's racial class with the racial hit dice on every
    # creature, which doubles them; only playable-race bodies carry a racial class.
    for i, r in row.items():
        if r[4] is not None and 64 <= r[4] <= 78 and i not in player_race:
            put(i, ID_CLA=None, NIV_CLA=None, MUDA_CLA=1)
    for e, m in blocks.items():
        c = class_levels(m)
        if c:
            put(ids[e], ID_CLA=c[0], NIV_CLA=c[1], QTD_DV=c[2], MUDA_CLA=1)
    # Base speeds: the stat block shows the speed in armour first.
    fast = {ids[e] for e, m in blocks.items() if (class_levels(m) or (0,))[0] == 1}
    for e, m in blocks.items():
        sp = m['speed']
        b = re.search(r'base (?:land )?speed (\d+) ft', sp)
        if not b:
            continue
        # A barbarian's fast movement is the class's, added by the builder.
        kv = {'DESL_TERRA': metres(int(b.group(1)) - (10 if ids[e] in fast else 0))}
        sw = re.search(r'base speed \d+ ft\., swim (\d+) ft', sp)
        if sw:
            kv['DESL_NADO'] = metres(int(sw.group(1)))
        fl = re.search(r'(?:base fly speed|fly) (\d+) ft\. \(\w+\)$', sp)
        if fl and 'base' in sp[sp.find('base'):]:
            kv['DESL_VOO'] = metres(int(fl.group(1)))
        put(ids[e], **kv)

    # Organisations.
    skipped = []
    for e, m in blocks.items():
        i = ids[e]
        if e.startswith(tuple(f'{c} Dragon, ' for c in imp.DRAGON_COLOUR)):
            roster, sentence = dragon_org(m, creatures, names)
        else:
            res = convert(m['organization'], i, creatures, names, m['type'] == 'Humanoid',
                          section_org.get(m['section']))
            if res is None:
                raise SystemExit(f'organisation of {e} not read: {m["organization"]}')
            (roster, sentence), sk = res
            skipped += [(e, s) for s in sk]
        if i == 327:
            roster, sentence = GOBLIN
        put(i, ORG=roster, ORGANIZACAO=sentence)
    for i, (roster, sentence) in OWN_ORG.items():
        put(i, ORG=roster, ORGANIZACAO=sentence)
    for i, e in COPY_ORG.items():
        src = fix[ids[e]]
        put(i, ORG=src['ORG'], ORGANIZACAO=src['ORGANIZACAO'])

    racial_now = {r[0]: r[1] for r in db.execute('SELECT ID, RACIAL FROM monstro')}
    for e in blocks:
        g = group_of(e)
        if g and not racial_now.get(ids[e]):
            put(ids[e], RACIAL=g)

    cols = ['MUDA_CLA', 'ID_CLA', 'NIV_CLA', 'QTD_DV', 'DESL_TERRA', 'DESL_NADO', 'DESL_VOO', 'ORG', 'ORGANIZACAO', 'RACIAL']
    for i in sorted(fix):
        kv = fix[i]
        nome = names[i]
        vals = [lit(kv.get(c)) for c in cols]
        w(f"INSERT INTO cria_ajuste VALUES ({i},{lit(nome)},(SELECT count(*) FROM monstro WHERE ID = {i} AND MONSTRO = {lit(nome)}),"
          + ','.join(vals) + ');')
    w('')
    # Columns a row does not correct keep their value.
    w('UPDATE monstro SET')
    w('  ID_CLA = (SELECT a.ID_CLA FROM cria_ajuste a WHERE a.ID = monstro.ID),')
    w('  NIV_CLA = (SELECT a.NIV_CLA FROM cria_ajuste a WHERE a.ID = monstro.ID)')
    w('WHERE ID IN (SELECT ID FROM cria_ajuste WHERE MUDA_CLA = 1);')
    for c in ['QTD_DV', 'DESL_TERRA', 'DESL_NADO', 'DESL_VOO', 'ORG', 'ORGANIZACAO', 'RACIAL']:
        w(f'UPDATE monstro SET {c} = (SELECT a.{c} FROM cria_ajuste a WHERE a.ID = monstro.ID)')
        w(f'WHERE ID IN (SELECT ID FROM cria_ajuste WHERE {c} IS NOT NULL);')
    w('DROP TABLE cria_ajuste;')
    w(open(os.path.join(os.path.dirname(__file__), 'criaturas_fixos.sql'), encoding='utf-8').read().rstrip())
    open(OUT, 'w', encoding='utf-8').write('\n'.join(out) + '\n')
    for e, s in skipped:
        print(f'left out of {e}: {s}')


if __name__ == '__main__':
    main()
