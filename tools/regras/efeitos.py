#!/usr/bin/env python3
"""Writes the hand files that make items and spells act:

    data/rows/93-itens-efeitos.sql   body slots, benefit strings and automation of items,
                                     item abilities (with the id moves the attack code needs)
                                     and special materials
    data/rows/94-magias-efeitos.sql  effect family, save, damage, benefit and failure strings
                                     and automation of spells and powers

    python3 tools/regras/efeitos.py [--srd ../shared/srd]

It reads the rules rows as the build loads them before these files (data/schema.sql and
data/rows/*.sql below 93), what the importer read from the open rules for each row (English
names, texts and save phrases of spells, the bonuses of magic items) and the tables below.
Rows are classified by that English source, since the catalogue's names and texts are
Portuguese. Every statement is keyed by id and guarded by the row's current name, so a change
of the import order stops the build instead of writing a string into the wrong row. Commit the
written files with any change here; a rerun without a change reproduces them.
"""

import argparse
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ROWS = os.path.join(ROOT, 'data', 'rows')
sys.path.insert(0, os.path.dirname(__file__))

import magias_tabela  # noqa: E402  (the hand-written spell strings)
from comum import base_db as _base_db, importer, lit  # noqa: E402

# The SRD folder sits beside the checkout.
SRD_PADRAO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'shared', 'srd'))


def base_db():
    return _base_db('93')


# Open-rules magic item bonuses -------------------------------------------------------------

class Fonte:
    """What the importer read from the open rules for each row it wrote: the catalogue names are
    Portuguese and its long texts get translated, so items and spells are classified by their
    English names, texts and save phrases, and only guarded by the catalogue's names."""

    def __init__(self, srd):
        imp = importer()
        current = {}
        original = imp.pcgen_fields
        self.itens = {}        # catalogue item name -> (English name, open-rules fields)
        self.item_ingles = {}  # item id -> English name
        self.magias = {}       # spell id -> (English name, English text, English save phrase)
        magia_row = {}

        def fields(line):
            eng, f = original(line)
            f['_line'] = line.rstrip('\n')
            current['eng'], current['f'] = eng, f
            return eng, f

        add = imp.OUT.add

        def capture(table, row):
            if table == 'item' and 'f' in current and row.get('ITEM') and current.get('eng'):
                self.itens.setdefault(row['ITEM'], (current['eng'], current['f']))
                self.item_ingles.setdefault(row['ID'], current['eng'])
            elif table == 'magias':
                magia_row[row['ID']] = row
            add(table, row)

        original_spells = imp.spells

        def spells(db):
            spell_id = original_spells(db)
            for eng, sid in spell_id.items():
                r = magia_row[sid]
                self.magias[sid] = (eng, r.get('DESCRICAO') or '', r.get('EFEITO') or '')
            # A domain's own version of a spell ("Rage" of the madness domain).
            for (_, eng), sid in imp.DOMAIN_VERSION.items():
                r = magia_row[sid]
                self.magias[sid] = (eng, r.get('DESCRICAO') or '', r.get('EFEITO') or '')
            return spell_id

        imp.pcgen_fields = fields
        imp.OUT.add = capture
        imp.spells = spells
        imp.OUT.write = lambda *a, **k: None
        imp.missing_report = lambda: None
        imp.save_report = lambda: None
        argv = sys.argv
        sys.argv = ['import.py', '--srd', srd]
        try:
            imp.main()
        finally:
            sys.argv = argv


BONUS_TYPE = {'Deflection': 7, 'Armor': 3, 'NaturalArmorEnhancement': 4, 'Natural': 43, 'Enhancement': 26,
              'Competence': 6, 'Resistance': 12, 'Luck': 14, 'Insight': 8, 'Morale': 9, 'Sacred': 13,
              'Profane': 10, 'Shield': 19, 'Dodge': 20, 'Circumstance': 25, 'Alchemical': 1, 'Racial': 11,
              'Inherent': 22}
STAT = {'STR': 'FOR', 'DEX': 'DES', 'CON': 'CON', 'INT': 'INT', 'WIS': 'SAB', 'CHA': 'CAR'}
SKILL = {'Climb': 28, 'Jump': 44, 'Swim': 35, 'Spot': 36, 'Move Silently': 32, 'Hide': 29, 'Listen': 40,
         'Search': 42, 'Diplomacy': 25, 'Bluff': 7, 'Intimidate': 34, 'Disguise': 26, 'Survival': 46,
         'Ride': 8, 'Use Rope': 47, 'Escape Artist': 4, 'Balance': 27, 'Tumble': 2, 'Open Lock': 1,
         'Disable Device': 39, 'Sense Motive': 45, 'Perform': 5, 'Appraise': 6, 'Concentration': 9,
         'Heal': 23, 'Decipher Script': 24, 'Spellcraft': 33, 'Craft': 38, 'Sleight of Hand': 41,
         'Gather Information': 37, 'Handle Animal': 3, 'Forgery': 31, 'Knowledge (Arcana)': 10,
         'Use Magic Device': 48}


def wondrous_code(f):
    """The bonus statements of an item worn all the time, from its open-rules bonuses; None
    when it has none the benefit string can say, or only some of them (second value False)."""
    groups = {}  # bonus type -> items
    skills = {}
    complete = True
    line = f.get('_line', '')
    for b in re.findall(r'BONUS:([^\t]+)', line):
        parts = b.split('|')
        if len(parts) < 3:
            complete = False
            continue
        kind, what, amount = parts[0], parts[1], parts[2]
        typ = next((p[5:] for p in parts[3:] if p.startswith('TYPE=')), None)
        if any(p.startswith(('PRE', '!PRE')) for p in parts[3:]) or not re.match(r'^-?\d+$', amount):
            complete = False
            continue
        btp = BONUS_TYPE.get(typ)
        if btp is None:
            complete = False
            continue
        if kind == 'COMBAT' and what == 'AC':
            groups.setdefault(btp, []).append(f'<CA>{amount}|')
        elif kind == 'STAT' and what in STAT:
            groups.setdefault(btp, []).append(f'<{STAT[what]}>{amount}|')
        elif kind == 'SAVE' and set(what.split(',')) == {'Fortitude', 'Reflex', 'Will'}:
            groups.setdefault(btp, []).append(f'<FORT>{amount}|<REF>{amount}|<VON>{amount}|')
        elif kind == 'SKILL' and all(s in SKILL for s in what.split(',')):
            for s in what.split(','):
                skills.setdefault(btp, []).append(f'{SKILL[s]}[{amount}]')
        elif kind == 'COMBAT' and what == 'INITIATIVE':
            groups.setdefault(btp, []).append(f'<INI>{amount}|')
        else:
            complete = False
    statements = []
    for btp, items in sorted(groups.items()):
        statements.append(f'<BF>|<ALV>0|<BTP>{btp}|' + ''.join(items) + '|')
    for btp, entries in sorted(skills.items()):
        # A purchase turns "," into ";", and a skill list reads at most two entries joined
        # by ";": two skills to a statement.
        for i in range(0, len(entries), 2):
            statements.append(f'<BF>|<ALV>0|<BTP>{btp}|<PRC>' + ';'.join(entries[i:i + 2]) + '||')
    if not statements:
        return None, False
    return '@'.join(statements), complete


ENERGIA = {'Acid': 'ácido', 'Cold': 'frio', 'Electricity': 'eletricidade', 'Fire': 'fogo', 'Sonic': 'sônico'}


def resistencia_energia(f):
    """Energy resistance of a worn item as the special quality the gathering reads ("Resistência a
    fogo[20]"), each entry closed by ";" since an item string holds no ","."""
    achadas = re.findall(r'VAR\|(\w+)ResistanceBonusSp\|(\d+)', f.get('_line', ''))
    if not achadas:
        return None
    return '<BF>|<ALV>0|<ESP>' + ''.join(f'Resistência a {ENERGIA[e]}[{n}];' for e, n in achadas) + '|'


# Items ---------------------------------------------------------------------------------------

MAGIC = ('Anel Mágico', 'Item Mágico Maravilhoso', 'Amaldiçoado', 'Artefato', 'Bastão Mágico', 'Cajado Mágico',
         'Arma Mágica')
CONSUMABLE = {'Poção Mágica': '', 'Varinha': '<BC>', 'Pergaminho Mágico': '<BC>'}

# Class lists in the order an item's spell is priced through: the arcane list first, then the
# divine ones (a potion of a spell every divine caster has is a cleric's).
CLASS_ORDER = [5, 3, 4, 2, 10, 11, 12]
DIVINE_ORDER = [3, 4, 10, 11, 12, 5, 2]


def min_caster_level(cls, circle):
    if cls == 2:
        return {0: 1, 1: 2, 2: 4, 3: 7, 4: 10, 5: 13, 6: 16}.get(circle, 2 * circle - 1)
    if cls in (10, 11):
        return {1: 4, 2: 6, 3: 8, 4: 10}.get(circle, 4)
    return 1 if circle == 0 else 2 * circle - 1


# Names the catalogue keeps in the open rules' words, and a few Portuguese ones that differ
# from the spell's name.
SPELL_ALIAS = {
    'Resist Energy': 'Resistência a Elementos',
    'Protection from Arrows': 'Proteção contra Flechas',
    'Protection from Energy': 'Proteção contra Elementos',
    'Magic Circle against Chaos': 'Círculo Mágico contra o Caos',
    'Magic Circle against Evil': 'Círculo Mágico contra o Mal',
    'Magic Circle against Good': 'Círculo Mágico contra o Bem',
    'Magic Circle against Law': 'Círculo Mágico contra a Ordem',
    'Pass Without Trace': 'Passos sem Pegadas',
    'Disceern Lies': 'Discernir Mentiras',
}
# The stronger versions of a potion are made at the caster level that gives them.
ALIAS_NC = {'Resist Energy 20': 7, 'Resist Energy 30': 11, 'Protection from Arrows 15': 10}


def consumable_spell(db, name, spells_by_name, eng=None):
    """(spell id, caster level, class id) of a potion, oil, wand or scroll, or None. The
    variants of a spell ("Resist Energy 20/Fire") are told apart by the English name."""
    m = re.match(r'^(?:Poção|Óleo|Pergaminho|Varinha|Elixir) (?:de |da |do |das |dos )?(.+)$', name)
    if not m:
        return None
    rest = m.group(1)
    nc = None
    circle_over = None
    prefer = CLASS_ORDER
    while True:
        mm = re.search(r' \(([^()]*)\)$', rest)
        if not mm:
            break
        inner = mm.group(1)
        if re.match(r'^NC (\d+)$', inner):
            nc = int(inner[3:])
        elif inner == 'Divino':
            prefer = DIVINE_ORDER
        elif inner == 'Arcano':
            prefer = CLASS_ORDER
        elif re.match(r'^elevada ao (\d)º nível$', inner):
            circle_over = int(re.match(r'^elevada ao (\d)', inner).group(1))
        elif re.match(r'^(\d)º nível$', inner):
            circle_over = int(inner[0])
        else:
            break
        rest = rest[:mm.start()]
    rest = re.sub(r' \+\d+$', '', rest)
    inner = re.match(r'^\w+ \((.+)\)$', eng or '')
    inner = inner.group(1) if inner else rest
    for en, lvl in ALIAS_NC.items():
        if inner.startswith(en):
            nc = lvl
    for en, pt in SPELL_ALIAS.items():
        if inner.startswith(en):
            rest = pt
    sid = spells_by_name.get(rest.lower())
    if sid is None:
        return None
    lists = dict(db.execute('select ID_CLA, min(NIVEL) from magias_cla where ID_MAG = ? and ID_CLA > 0 '
                            'group by ID_CLA', (sid,)).fetchall())
    cls = next((c for c in prefer if c in lists), None)
    if cls is None:
        cls = min(lists) if lists else 5
    circle = circle_over if circle_over is not None else lists.get(cls, 1)
    return sid, nc if nc is not None else min_caster_level(cls, circle), cls


# Hand-written strings of catalogue items the open rules give no bonus for (id, name guard,
# string, automation). Strings hold no "," (a purchase turns it into ";").
ITEM_HAND = [
    # Ioun stones: the open rules' colours with a bonus.
    (1608, 'Pedra Ioun (Rosa Empoeirada)', '<BF>|<ALV>0|<BTP>8|<CA>1||', '0'),
    (1621, 'Pedra Ioun (Verde-Claro)', '<BF>|<ALV>0|<BTP>6|<AC>1|<TPA>ALL|<TT>1||', '0'),
    (1622, 'Pedra Ioun (Laranja)', '<BF>|<ALV>0|<NC>1|<ELE>Magia||', '1'),
    # Luck blades keep their +2 in MAGICO; the +1 luck bonus on saves is the wearer's.
    (1563, 'Manoplas da Força do Ogro', '<BF>|<ALV>0|<BTP>26|<FOR>2||', '0'),
    # Robes and vests whose bonus the open rules write as text.
    (1691, 'Manto do Arquimago (Negro)', '<BF>|<ALV>0|<BTP>3|<CA>5||@<BF>|<ALV>0|<BTP>12|<FORT>4|<REF>4|<VON>4||@<BF>|<ALV>0|<RM>18||', '1'),
    (1692, 'Manto do Arquimago (Cinza)', '<BF>|<ALV>0|<BTP>3|<CA>5||@<BF>|<ALV>0|<BTP>12|<FORT>4|<REF>4|<VON>4||@<BF>|<ALV>0|<RM>18||', '1'),
    (1693, 'Manto do Arquimago (Branco)', '<BF>|<ALV>0|<BTP>3|<CA>5||@<BF>|<ALV>0|<BTP>12|<FORT>4|<REF>4|<VON>4||@<BF>|<ALV>0|<RM>18||', '1'),
    (1694, 'Manto da Camuflagem', '<BF>|<ALV>0|<BTP>6|<PRC>29[10]||', '1'),
    (1630, 'Manto da Resistência à Magia', '<BF>|<ALV>0|<RM>21||', '0'),
    (1750, 'Braçadeiras da Vulnerabilidade', '<BF>|<ALV>0|<BTP>3|<CA>-3||', '1'),
    (1756, 'Luvas da Falta de Jeito', '<BF>|<ALV>0|<BTP>26|<DES>-2||', '1'),
    (1768, 'Anel da Falta de Jeito', '<BF>|<ALV>0|<BTP>26|<DES>-4||', '1'),
    (1423, 'Cinto dos Anões', '<BF>|<ALV>0|<BTP>26|<CON>2||@<BF>|<ALV>0|<BTP>6|<PRC>6[4];38[4]||', '1'),
    (1471, 'Manto Élfico', '<BF>|<ALV>0|<BTP>6|<PRC>29[5]||', '0'),
    (1428, 'Botas Élficas', '<BF>|<ALV>0|<BTP>6|<PRC>32[5]||', '0'),
    (1545, 'Olhos da Águia', '<BF>|<ALV>0|<BTP>6|<PRC>36[5]||', '0'),
    (1546, 'Olhos da Águia (Uma Lente)', '<BF>|<ALV>0|<BTP>6|<PRC>36[5]||', '1'),
    (1453, 'Capa do Saltimbanco', '<BF>|<ALV>0|<BTP>6|<PRC>4[10]||', '1'),
    (1464, 'Manto Aracnídeo', '<BF>|<ALV>0|<MOV>1[6]||', '1'),
    (1572, 'Luvas de Natação e Escalada', '<BF>|<ALV>0|<BTP>6|<PRC>28[5];35[5]||', '0'),
    (1708, 'Sapatilhas da Aranha', '<BF>|<ALV>0|<MOV>1[6]||', '1'),
    (1430, 'Botas da Velocidade', '<BC>|<ALV>0|<BTP>32|<AC>1|<TPA>ALL||@<BC>|<ALV>0|<BTP>20|<CA>1|<REF>1||', '1'),
    (1713, 'Pedra da Boa Sorte', '<BF>|<ALV>0|<BTP>14|<FORT>1|<REF>1|<VON>1||@<BF>|<ALV>0|<BTP>14|<PRCATR>ALL[1]||', '0'),
    (1629, 'Manto da Fé', '<BF>|<ALV>0|<RD>5/mal||', '0'),
    (1704, 'Escaravelho da Proteção', '<BF>|<ALV>0|<RM>20||', '1'),
    (1674, 'Periapto da Saúde', '<BF>|<ALV>0|<BTP>12|<AÇA>33[2]||', '1'),
    # Bows only, but the nearest attack kind is every ranged attack.
    (1438, 'Braçadeiras do Arqueiro Maiores', '<BF>|<ALV>0|<BTP>6|<AC>2|<DN>1|<TPA>AAD||', '1'),
    (1439, 'Braçadeiras do Arqueiro Menores', '<BF>|<ALV>0|<BTP>6|<AC>1|<TPA>AAD||', '1'),
    # Skill and check bonuses the open rules write as text.
    (1627, 'Lente da Detecção', '<BF>|<ALV>0|<BTP>6|<PRC>42[5]||', '1'),
    (1463, 'Diadema da Persuasão', '<BF>|<ALV>0|<BTP>6|<PRCATR>CARISMA[3]||', '1'),
    (1616, 'Pedra Ioun (Azul-Escuro)', '<BF>|<ALV>0|<PRC>40[2];36[2]||', '0'),
    (489, 'Bastão da Prontidão', '<BF>|<ALV>0|<BTP>8|<INI>1||', '1'),
    (1782, 'Cajado do Mago', '<BF>|<ALV>0|<RM>23||', '1'),
    # Cursed items: the penalty is the curse.
    (1757, 'Manoplas da Falta de Jeito', '<BF>|<ALV>0|<BTP>26|<DES>-2||', '1'),
    # The berserk fury, switched on when it takes the wielder.
    (1773, 'Espada da Fúria Berserker', '<BC>|<ALV>0|<FOR>4|<CON>4||@<BC>|<ALV>0|<BTP>9|<VON>2||@<BC>|<ALV>0|<CA>-2||', '1'),
    (1766, 'Manto da Impotência', '<BF>|<ALV>0|<FOR>-10|<INT>-10||', '1'),
    # Special qualities of the wearer, each entry closed by ";".
    (1574, 'Óculos da Noite', '<BF>|<ALV>0|<ESP>Visão no Escuro[18 m];|', '0'),
    (451, 'Anel da Evasão', '<BF>|<ALV>0|<ESP>Evasão[];|', '0'),
    (1675, 'Periapto contra Venenos', '<BF>|<ALV>0|<ESP>Imunidade a Venenos[];|', '0'),
    # Flight while the item is used: the speed, the manoeuvrability by hand.
    (1743, 'Asas de Voo', '<BC>|<ALV>0|<MOV>4[18]||', '1'),
    (1434, 'Botas Aladas', '<BC>|<ALV>0|<MOV>4[18]||', '1'),
    (1450, 'Vassoura Voadora', '<BC>|<ALV>0|<MOV>4[12]||', '1'),
] + [(1400 + n, f'Amuleto dos Punhos Poderosos +{n}', f'<BF>|<ALV>0|<BTP>26|<AC>{n}|<DN>{n}|<TPA>ADN||', '0')
     for n in range(1, 6)] + [
    # Manuals and tomes: reading one raises the ability for good, so the whole inherent bonus
    # goes into the permanent adjustment when the reader switches it on.
    (primeiro + n - 1, f'{nome} +{n}', f'<BC>|<ALV>0|<BTP>22|<{atr}>{n}|<PRM>{n}||', '0')
    for primeiro, nome, atr in [(1631, 'Manual da Saúde Corporal', 'CON'), (1636, 'Manual do Exercício Proveitoso', 'FOR'),
                                (1641, 'Manual da Rapidez de Ação', 'DES'), (1721, 'Tomo do Pensamento Claro', 'INT'),
                                (1726, 'Tomo da Liderança e Influência', 'CAR'), (1732, 'Tomo da Compreensão', 'SAB')]
    for n in range(1, 6)]


# Elixirs are wondrous items drunk like potions: they hold no spell of their own.
ELIXIR = {
    1533: ('Elixir do Sopro de Fogo', None, '2'),
    1534: ('Elixir do Esconderijo', '<BC>|<ALV>0|<BTP>6|<PRC>29[10]||', '0'),
    1535: ('Elixir do Amor', None, '2'),
    1536: ('Elixir da Furtividade', '<BC>|<ALV>0|<BTP>6|<PRC>32[10]||', '0'),
    1537: ('Elixir da Natação', '<BC>|<ALV>0|<BTP>6|<PRC>35[10]||', '0'),
    1538: ('Elixir da Verdade', None, '2'),
    1539: ('Elixir da Visão', '<BC>|<ALV>0|<BTP>6|<PRC>42[10]||', '0'),
}

# Items whose effect the engines apply by id (monk belts, turning, armour accessories,
# metamagic rods, luck blades...): no string, and nothing left to the player.
# Catalogue weapons and armour that are magic or of a special material: the attack and armour
# code read MAGICO, HABILIDADES and MATERIAL themselves (id, name guard, MAGICO, HABILIDADES,
# MATERIAL).
CATALOGUE_MAGIC = [
    (506, 'Bastão do Poder Senhorial (Machado de Batalha)', 4, None, None),
    (507, 'Bastão do Poder Senhorial (Espada Longa Flamejante)', 1, '8', None),
    (508, 'Bastão do Poder Senhorial (Lança Longa)', 3, None, None),
    (509, 'Bastão do Poder Senhorial (Lança Curta)', 3, None, None),
    (1648, 'Picareta dos Titãs', 3, None, None),
    (1649, 'Malho dos Titãs', 3, None, None),
    (1776, 'Shuriken +5 do Manto das Estrelas', 5, None, None),
    (1359, 'Armadura de Couro de Rinoceronte', 2, None, 82),
]

ENGINE_ITEMS = {id for id, *_ in CATALOGUE_MAGIC} | {435, 3062, 1837, 345, 1170, 1611, 3513, 3476, 3477, 2771, 1100, 1065, 1731, 2188, 1796, 1973,
                1359, 834, 835, 836, 837} | set(range(1486, 1516))


# Staffs: the spells they cast with the charges each use takes, at the staff's caster level.
STAFF = {
    531: ('Cajado do Fogo', 8, [('Mãos Flamejantes', 1), ('Bola de Fogo', 1), ('Muralha de Fogo', 2)]),
    532: ('Cajado do Gelo', 10, [('Tempestade Glacial', 1), ('Muralha de Gelo', 1), ('Cone Glacial', 2)]),
    533: ('Cajado da Cura', 8, [('Restauração Menor', 1), ('Curar Ferimentos Graves', 1),
                                ('Remover Cegueira/Surdez', 2), ('Remover Doenças', 3)]),
    536: ('Cajado da Vida', 15, [('Cura Completa', 1), ('Reviver os Mortos', 5)]),
    541: ('Cajado dos Enxames de Insetos', 9, [('Invocar Enxame', 1), ('Praga de Insetos', 3)]),
    524: ('Cajado do Encanto', 8, [('Enfeitiçar Pessoa', 1), ('Enfeitiçar Monstro', 2)]),
    528: ('Cajado da Terra e Pedra', 11, [('Criar Passagens', 1), ('Mover Terra', 1)]),
    526: ('Cajado da Defesa', 15, [('Escudo Arcano', 1), ('Escudo da Fé', 1), ('Proteger Outro', 1),
                                   ('Escudo da Ordem', 3)]),
}


# Worn items that cast a spell of their own: spell, uses ("Sempre Ativa", "Sem Limite" or a
# count a day) and caster level, listed as the wearer's spell-like abilities.
ITEM_SLA = {
    460: ('Anel da Invisibilidade', [('Invisibilidade', 'Sem Limite', 3)]),
    424: ('Anel de Piscar', [('Piscar', 'Sem Limite', 7)]),
    452: ('Anel da Queda Suave', [('Queda Suave', 'Sem Limite', 1)]),
    454: ('Anel da Movimentação Livre', [('Movimentação Livre', 'Sempre Ativa', 7)]),
    482: ('Anel de Caminhar sobre as Águas', [('Caminhar sobre as Águas', 'Sempre Ativa', 9)]),
    480: ('Anel da Telecinésia', [('Telecinésia', 'Sem Limite', 9)]),
    476: ('Anel da Reflexão de Magia', [('Reflexão de Magia', '3/dia', 13)]),
    1429: ('Botas da Levitação', [('Levitação', 'Sem Limite', 3)]),
    1432: ('Botas do Teletransporte', [('Teletransporte', '3/dia', 9)]),
    1591: ('Elmo do Teletransporte', [('Teletransporte', '3/dia', 9)]),
    1584: ('Chapéu do Disfarce', [('Disfarçar-se', 'Sem Limite', 1)]),
    1589: ('Elmo de Compreender Idiomas e Ler Magias', [('Compreender Idiomas', 'Sempre Ativa', 4),
                                                          ('Ler Magias', 'Sempre Ativa', 4)]),
    1412: ('Amuleto contra Detecção e Localização', [('Indetectável', 'Sempre Ativa', 8)]),
    423: ('Anel da Amizade Animal', [('Enfeitiçar Animal', 'Sem Limite', 3)]),
    1461: ('Diadema da Rajada Menor', [('Luz Cauterizante', '1/dia', 6)]),
    1462: ('Diadema da Rajada Maior', [('Luz Cauterizante', '1/dia', 10)]),
    1590: ('Elmo da Telepatia', [('Detectar Pensamentos', 'Sem Limite', 5), ('Sugestão', '1/dia', 5)]),
    1650: ('Medalhão dos Pensamentos', [('Detectar Pensamentos', 'Sem Limite', 5)]),
}


def spell_class(db, sid):
    lists = [c for (c,) in db.execute('select distinct ID_CLA from magias_cla where ID_MAG = ? and ID_CLA > 0', (sid,))]
    return next((c for c in CLASS_ORDER if c in lists), min(lists) if lists else 5)


def sla_code(db, spells_by_name, iid, name):
    nome, spells = ITEM_SLA[iid]
    if nome != name:
        raise SystemExit(f'item {iid}: expected {nome!r}, found {name!r}')
    entries = []
    for spell, uses, nc in spells:
        sid = spells_by_name.get(spell.lower())
        if sid is None:
            raise SystemExit(f'{nome}: no spell {spell!r}')
        entries.append(f'{sid}[{uses}][{nc}][{spell_class(db, sid)}]')
    return '<HSM>' + '-'.join(entries) + '|'


def staff_code(db, spells_by_name, iid, name):
    nome, nc, spells = STAFF[iid]
    if nome != name:
        raise SystemExit(f'item {iid}: expected {nome!r}, found {name!r}')
    entries = []
    for spell, charges in spells:
        sid = spells_by_name.get(spell.lower())
        if sid is None:
            raise SystemExit(f'{nome}: no spell {spell!r}')
        lists = [c for (c,) in db.execute('select distinct ID_CLA from magias_cla where ID_MAG = ? and ID_CLA > 0',
                                          (sid,))]
        cls = next((c for c in CLASS_ORDER if c in lists), min(lists) if lists else 5)
        entries.append(f'{sid}[{charges}][{nc}][{cls}]-')
    return '<BC>|<BTP>26|<CA>0|<HSM>' + ''.join(entries) + '||'


def items(db, fonte, spells_by_name, out):
    pcg = fonte.itens
    rows = db.execute('select ID, ITEM, CLASSIFICACAO, ESPACO, MAGICO, BENEFICIOS, MATERIAL from item order by ID').fetchall()
    hand = {i: (n, b, a) for i, n, b, a in ITEM_HAND}
    stats = {'coded': 0, 'manual': 0}
    upd = []
    for iid, name, klass, slot, magico, benef, material in rows:
        klass = klass or ''
        new_slot = slot
        if klass.startswith('Armadura'):
            new_slot = 'Torso Sobre'
        elif klass == 'Escudo':
            new_slot = 'Escudo'
        elif klass == 'Acessório de Armadura':
            new_slot = 'Off'
        elif slot == 'Corpo':
            new_slot = 'Torso Sobre' if name.startswith('Manto') else 'Torso'
        elif slot == 'Pulsos':
            new_slot = 'Braço'
        elif not slot:
            new_slot = 'Off'
        if name == 'Colete da Fuga':
            new_slot = 'Torso'
        code, auto = benef or '', None
        new_class = None
        if iid in ELIXIR:
            if ELIXIR[iid][0] != name:
                raise SystemExit(f'item {iid}: expected {ELIXIR[iid][0]!r}, found {name!r}')
            code, auto = ELIXIR[iid][1] or '', ELIXIR[iid][2]
            new_class = klass = 'Item Mágico Maravilhoso'
        elif name.endswith('*'):
            # Customisable bases: the code comes with each brewed or written copy.
            auto = '2'
        elif iid in STAFF:
            code, auto = staff_code(db, spells_by_name, iid, name), '0'
        elif iid in ITEM_SLA:
            code, auto = sla_code(db, spells_by_name, iid, name), '0'
        elif iid in hand:
            if hand[iid][0] != name:
                raise SystemExit(f'item {iid}: expected {hand[iid][0]!r}, found {name!r}')
            code, auto = hand[iid][1], hand[iid][2]
        elif klass in CONSUMABLE:
            got = consumable_spell(db, name, spells_by_name, fonte.item_ingles.get(iid))
            if got is None:
                print(f'item {iid} {name!r}: no spell found', file=sys.stderr)
                continue
            sid, nc, cls = got
            code = f'{CONSUMABLE[klass]}<HSM>{sid}[1][{nc}][{cls}]|'
            auto = '0'
        elif klass in MAGIC and name in pcg:
            eng, f = pcg[name]
            c, complete = wondrous_code(f)
            if c:
                code, auto = c, '0' if complete else '1'
            r = resistencia_energia(f)
            if r and not code:
                # The rings resist and do nothing else; the others do more, by hand.
                code, auto = r, '0' if name.startswith('Anel de Resistência a Energia') else '1'
        if ',' in code:
            raise SystemExit(f'item {iid}: a "," in {code!r}')
        if auto is None and iid in ENGINE_ITEMS and not code:
            auto = '0'
        if auto is None:
            if klass in MAGIC or klass in CONSUMABLE:
                auto = '2' if not code else '1'
            else:
                # Mundane items act through their own columns (armour class, damage, load).
                auto = '0'
        if material == 1 and klass.startswith('Armadura'):
            auto = '1'
        if code:
            stats['coded'] += 1
        elif klass in MAGIC:
            stats['manual'] += 1
        upd.append((iid, name, new_slot, code or None, auto, new_class))
    out.append('-- Items: body slot, benefit string and automation, by id with the name as guard.')
    out.append('CREATE TEMP TABLE efeito_item (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ESPACO TEXT, '
               'BENEFICIOS TEXT, AUTOMACAO INTEGER NOT NULL, CLASSIFICACAO TEXT);')
    for i in range(0, len(upd), 200):
        chunk = upd[i:i + 200]
        out.append('INSERT INTO efeito_item (ID, NOME, ESPACO, BENEFICIOS, AUTOMACAO, CLASSIFICACAO) VALUES\n' +
                   ',\n'.join(f'({a},{lit(b)},{lit(c)},{lit(d)},{e},{lit(g)})' for a, b, c, d, e, g in chunk) + ';')
    out.append(GUARD.format(tabela='efeito_item', alvo='item', nome='ITEM'))
    out.append('UPDATE item SET ESPACO = (SELECT ESPACO FROM efeito_item e WHERE e.ID = item.ID),\n'
               '                BENEFICIOS = (SELECT BENEFICIOS FROM efeito_item e WHERE e.ID = item.ID),\n'
               '                AUTOMACAO = (SELECT AUTOMACAO FROM efeito_item e WHERE e.ID = item.ID),\n'
               '                CLASSIFICACAO = coalesce((SELECT CLASSIFICACAO FROM efeito_item e WHERE e.ID = item.ID),\n'
               '                                         CLASSIFICACAO)\n'
               ' WHERE ID IN (SELECT ID FROM efeito_item);')
    out.append('DROP TABLE efeito_item;')
    out.append('-- Magic weapons and armour of the catalogue keep their enhancement in MAGICO (never as a\n'
               '-- string, which would reach every attack), their abilities in HABILIDADES.')
    out.append('CREATE TEMP TABLE magico_item (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, MAGICO INTEGER, '
               'HABILIDADES TEXT, MATERIAL INTEGER);')
    out.append('INSERT INTO magico_item (ID, NOME, MAGICO, HABILIDADES, MATERIAL) VALUES\n' + ',\n'.join(
        f'({a},{lit(b)},{lit(c)},{lit(d)},{lit(e)})' for a, b, c, d, e in CATALOGUE_MAGIC) + ';')
    out.append(GUARD.format(tabela='magico_item', alvo='item', nome='ITEM'))
    out.append('UPDATE item SET MAGICO = (SELECT MAGICO FROM magico_item m WHERE m.ID = item.ID),\n'
               '                HABILIDADES = coalesce((SELECT HABILIDADES FROM magico_item m WHERE m.ID = item.ID), HABILIDADES),\n'
               '                MATERIAL = coalesce((SELECT MATERIAL FROM magico_item m WHERE m.ID = item.ID), MATERIAL)\n'
               ' WHERE ID IN (SELECT ID FROM magico_item);')
    out.append('DROP TABLE magico_item;')
    print(f'items: {stats["coded"]} with a string, {stats["manual"]} magic items left manual', file=sys.stderr)


# Item abilities: weapon abilities as "<BC>" condition "|<DAN>" dice "|<ELE>" element "|" pieces
# joined by "," (the attack adds them as extra damage, "Decisivo" on a critical hit only);
# armour and shield abilities as fixed strings. None: nothing a string can say (the ability
# is played from its description, or the engines apply it by id).
def _energia(elemento):
    return f'<BC>|<DAN>1d6|<ELE>{elemento}|'


def _explosao(elemento):
    return f'<BC>|<DAN>1d6|<ELE>{elemento}|,<BC>Decisivo|<DAN>1d10|<ELE>{elemento}|'


ABILITY = {
    'Anárquica': '<BC>contra Leais|<DAN>2d6|', 'Axiomática': '<BC>contra Caóticos|<DAN>2d6|',
    # Bane's enhancement is 2 better against the foe: the attack engine adds no bonus from an
    # ability, so the condition says it beside the damage.
    'Ruína': '<BC>contra o inimigo escolhido (+2 no ataque)|<DAN>2d6+2|', 'Sagrada': '<BC>contra Malignos|<DAN>2d6|',
    'Profana': '<BC>contra Bons|<DAN>2d6|', 'Flamejante': _energia('fogo'), 'Congelante': _energia('frio'),
    'Elétrica': _energia('eletricidade'), 'Explosão Flamejante': _explosao('fogo'),
    'Explosão Gélida': _explosao('frio'), 'Explosão Elétrica': _explosao('eletricidade'),
    'Trovejante': '<BC>Decisivo|<DAN>1d8|<ELE>sônico|', 'Misericordiosa': '<BC>não letal|<DAN>1d6|',
    'Viciosa': '<BC>|<DAN>2d6|',
    'Afiada': '<BC>|<MDC>|',
    'Sombra': '<BF>|<BTP>6|<PRC>29[5]|', 'Sombra Aprimorada': '<BF>|<BTP>6|<PRC>29[10]|',
    'Sombra Maior': '<BF>|<BTP>6|<PRC>29[15]|',
    'Movimentos Silenciosos': '<BF>|<BTP>6|<PRC>32[5]|', 'Movimentos Silenciosos Aprimorados': '<BF>|<BTP>6|<PRC>32[10]|',
    'Movimentos Silenciosos Maiores': '<BF>|<BTP>6|<PRC>32[15]|',
    'Escorregadia': '<BF>|<BTP>6|<PRC>4[5]|', 'Escorregadia Aprimorada': '<BF>|<BTP>6|<PRC>4[10]|',
    'Escorregadia Maior': '<BF>|<BTP>6|<PRC>4[15]|',
    'Resistência à Magia (13)': '<BF>|<RM>13|', 'Resistência à Magia (15)': '<BF>|<RM>15|',
    'Resistência à Magia (17)': '<BF>|<RM>17|', 'Resistência à Magia (19)': '<BF>|<RM>19|',
    'Invulnerabilidade': '<BF>|<RD>5/mágica|',
    # Energy resistance is the special quality "Resistência a" + energy, the highest amount
    # standing (the gathering closes the list with the "," an item string may not hold).
    'Resistência a Ácido': '<BF>|<ESP>Resistência a ácido[10]|', 'Resistência a Frio': '<BF>|<ESP>Resistência a frio[10]|',
    'Resistência a Eletricidade': '<BF>|<ESP>Resistência a eletricidade[10]|',
    'Resistência a Fogo': '<BF>|<ESP>Resistência a fogo[10]|', 'Resistência a Sônico': '<BF>|<ESP>Resistência a sônico[10]|',
}

# Ids the attack and armour code test by number hold what it expects: keen is read as ability
# 77, so keen and the shield's moderate fortification trade places.
ABILITY_MOVES = [(77, 'Afiada', 'Arma CC'), (14, 'Fortificação Moderada', 'Escudo')]


def abilities(db, out):
    out.append('-- Abilities: keen moves to the id the attack reads; the shield ability it displaces takes\n'
               '-- its old id. Both found by name and kind, so a changed import stops the build.')
    out.append('CREATE TEMP TABLE mover_habilidade (NOVO INTEGER PRIMARY KEY, NOME TEXT NOT NULL, TIPO TEXT NOT NULL,\n'
               '  ACHOU INTEGER CHECK (ACHOU = 1), ANTIGO INTEGER NOT NULL UNIQUE);')
    out.append('INSERT INTO mover_habilidade (NOVO, NOME, TIPO, ACHOU, ANTIGO)\n' + '\nUNION ALL '.join(
        f"SELECT {novo}, {lit(nome)}, {lit(tipo)}, (SELECT count(*) FROM habilidades WHERE HABILIDADE = {lit(nome)} "
        f"AND TIPO = {lit(tipo)}), (SELECT ID FROM habilidades WHERE HABILIDADE = {lit(nome)} AND TIPO = {lit(tipo)})"
        for novo, nome, tipo in ABILITY_MOVES) + ';')
    out.append('DELETE FROM mover_habilidade WHERE NOVO = ANTIGO;')
    out.append('''-- Two steps through negative ids, since the pair trades places; then every reference.
UPDATE habilidades SET ID = -(SELECT NOVO FROM mover_habilidade WHERE ANTIGO = habilidades.ID)
 WHERE ID IN (SELECT ANTIGO FROM mover_habilidade);
UPDATE habilidades SET ID = -ID WHERE ID < 0;
CREATE TEMP TABLE guarda_referencia_habilidade (REFERENCIAS INTEGER CHECK (REFERENCIAS = 0));
INSERT INTO guarda_referencia_habilidade
SELECT count(*) FROM mover_habilidade m, item i
 WHERE ',' || replace(i.HABILIDADES, '-', ',') || ',' LIKE '%,' || m.ANTIGO || ',%'
    OR i.BENEFICIOS LIKE '%<CHAB>%' || m.ANTIGO || '-%' OR i.BENEFICIOS LIKE '%<CHAB>%-' || m.ANTIGO || '-%';
DROP TABLE guarda_referencia_habilidade;
DROP TABLE mover_habilidade;''')
    rows = db.execute('select ID, HABILIDADE, TIPO from habilidades order by ID').fetchall()
    moved = {(nome, tipo): novo for novo, nome, tipo in ABILITY_MOVES}
    upd = []
    for hid, nome, tipo in rows:
        hid = moved.get((nome, tipo), hid)
        b = ABILITY.get(nome)
        if b:
            upd.append((hid, nome, b))
    out.append('CREATE TEMP TABLE efeito_habilidade (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, BENEFICIOS TEXT);')
    out.append('INSERT INTO efeito_habilidade (ID, NOME, BENEFICIOS) VALUES\n' +
               ',\n'.join(f'({a},{lit(b)},{lit(c)})' for a, b, c in upd) + ';')
    out.append(GUARD.format(tabela='efeito_habilidade', alvo='habilidades', nome='HABILIDADE'))
    out.append('UPDATE habilidades SET BENEFICIOS = (SELECT BENEFICIOS FROM efeito_habilidade e WHERE e.ID = habilidades.ID)\n'
               ' WHERE ID IN (SELECT ID FROM efeito_habilidade);')
    out.append('DROP TABLE efeito_habilidade;')


MATERIALS_SQL = """-- Special materials. Sections of BENEFICIOS ("<ARM>", "<ARD>", "<ARDL>", "<ARDM>", "<ARDP>", each
-- up to ";") are copied into a customised item's code after its "<CMAT>": adamantine armour
-- gives damage reduction by its weight class. The armour engine reads the parts "|FA" (arcane
-- failure), "|PA" (check penalty) and "|MD" (two digits, maximum Dexterity) of PRECO, which the
-- price rules skip: mithral and darkwood carry theirs there.
CREATE TEMP TABLE guarda_material (ID INTEGER NOT NULL, NOME TEXT NOT NULL);
INSERT INTO guarda_material VALUES (1, 'Adamante'), (2, 'Madeira Negra'), (5, 'Mitral');
CREATE TEMP TABLE guarda_material_falta (FALTAM INTEGER CHECK (FALTAM = 0));
INSERT INTO guarda_material_falta SELECT count(*) FROM guarda_material g
 WHERE NOT EXISTS (SELECT 1 FROM materiais m WHERE m.ID = g.ID AND m.NOME = g.NOME);
DROP TABLE guarda_material_falta;
DROP TABLE guarda_material;
UPDATE materiais SET BENEFICIOS = '<ARDL><RD>1/-|;<ARDM><RD>2/-|;<ARDP><RD>3/-|;',
       DESCRICAO = coalesce(DESCRICAO || ' ', '') || 'Armaduras de adamante dão redução de dano 1/- (leves), 2/- (médias) '
                || 'ou 3/- (pesadas); armas de adamante ignoram dureza menor que 20.'
 WHERE ID = 1;
UPDATE materiais SET PRECO = PRECO || 'PA2|' WHERE ID = 2;
UPDATE materiais SET PRECO = PRECO || 'FA10|PA3|MD02|' WHERE ID = 5;

-- Catalogue armour of adamantine: the reduction depends on the armour, so it is applied in part.
UPDATE item SET AUTOMACAO = 1,
       DESCRICAO = coalesce(DESCRICAO || ' ', '') || 'A redução de dano do adamante depende da armadura e é anotada à mão.'
 WHERE MATERIAL = 1 AND CLASSIFICACAO LIKE 'Armadura%';

-- Weapons of bone or knapped stone: unusual grips and balance make them exotic weapons for
-- whoever wields them (the attack reads materials 24 and 25 by id).
INSERT INTO materiais (ID, NOME, BUSCA, EQUIPAMENTO, PRECO, RENOMEAR, PESO, DUR, PV, ID_FON, DESCRICAO) VALUES
(24, 'Osso', 'osso', 'ARM', 'ARM>FX,10|', 'de Osso', NULL, 6, 10, 3,
 'Armas esculpidas em osso. O equilíbrio estranho exige treino próprio: quem as usa as trata como armas '
 || 'exóticas (precisa de Usar Arma Exótica para não sofrer -4 nos ataques).'),
(25, 'Pedra Lascada', 'pedra lascada', 'ARM', 'ARM>FX,5|', 'de Pedra Lascada', NULL, 8, 10, 3,
 'Armas de pedra lascada presa a cabos de madeira. Pesadas na ponta e de corte irregular, são tratadas '
 || 'como armas exóticas por quem as usa (precisa de Usar Arma Exótica para não sofrer -4 nos ataques).');"""


GUARD = """-- Every row must still be where it was when this file was written.
CREATE TEMP TABLE guarda_{tabela} (FALTAM INTEGER CHECK (FALTAM = 0));
INSERT INTO guarda_{tabela} SELECT count(*) FROM {tabela} e
 WHERE NOT EXISTS (SELECT 1 FROM {alvo} WHERE {alvo}.ID = e.ID AND {alvo}.{nome} = e.NOME);
DROP TABLE guarda_{tabela};"""


# Starting kits of the base classes: catalogue ids with their quantity, and the spare money
# ("<POK>" least|most) rolled on top. Kit price plus the most spare money stays within the
# average of the class's starting gold ("<PO>").
MOCHILA = [(137, 1), (140, 1), (158, 1), (201, 1), (186, 4), (199, 3), (184, 1)]
PALADINO = ([(72, 1), (121, 1), (132, 1), (52, 1), (220, 1)] + MOCHILA, (10, 40))
KITS = {
    1: ('Bárbaro', [(84, 1), (57, 4), (117, 1), (239, 1)] + MOCHILA, (10, 40)),
    2: ('Bardo', [(75, 1), (55, 1), (54, 1), (117, 1), (224, 1)] + MOCHILA, (5, 20)),
    3: ('Clérigo', [(47, 1), (121, 1), (131, 1), (55, 1), (54, 1), (220, 1)] + MOCHILA, (2, 10)),
    4: ('Druida', [(45, 1), (58, 1), (129, 1), (117, 1)] + MOCHILA, (5, 20)),
    5: ('Feiticeiro', [(49, 1), (55, 1), (54, 1), (227, 1)] + MOCHILA, (5, 20)),
    6: ('Guerreiro', [(72, 1), (121, 1), (132, 1), (95, 1), (94, 1)] + MOCHILA, (5, 20)),
    7: ('Ladino', [(69, 1), (95, 1), (94, 1), (117, 1), (41, 1), (229, 1)] + MOCHILA, (10, 30)),
    8: ('Mago', [(51, 1), (55, 1), (54, 1), (41, 1), (228, 1), (227, 1)] + MOCHILA, (2, 8)),
    9: ('Monge', [(58, 1), (115, 1), (240, 1), (137, 1), (201, 1), (186, 2)], (1, 2)),
    10: ('Paladino',) + PALADINO,
    11: ('Ranger', [(72, 1), (69, 1), (93, 1), (94, 1), (117, 1)] + MOCHILA, (5, 25)),
    16: ('Mercenário', [(48, 1), (117, 1), (129, 1), (55, 1), (54, 1)] + MOCHILA, (2, 10)),
    17: ('Espadachim', [(75, 1), (41, 1), (117, 1), (237, 1)] + MOCHILA, (20, 60)),
    21: ('Mago de Guerra', [(55, 1), (54, 1), (44, 1), (117, 1), (227, 1)] + MOCHILA, (10, 30)),
    22: ('Ninja', [(69, 1), (115, 1), (229, 1), (239, 1)] + MOCHILA, (10, 50)),
    24: ('Paladino da Liberdade',) + PALADINO,
    27: ('Caçador Selvagem', [(95, 1), (94, 1), (52, 1), (117, 1)] + MOCHILA, (10, 40)),
    30: ('Alma Favorecida', [(47, 1), (121, 1), (131, 1), (55, 1), (54, 1)] + MOCHILA, (2, 10)),
    31: ('Curandeiro', [(65, 1), (117, 1), (218, 1), (220, 1)] + MOCHILA, (5, 25)),
    51: ('Psion', [(55, 1), (54, 1), (41, 1), (244, 1)] + MOCHILA, (5, 20)),
    52: ('Guerreiro Psíquico', [(72, 1), (121, 1), (131, 1), (55, 1), (54, 1)] + MOCHILA, (2, 8)),
    53: ('Lâmina da Alma', [(119, 1), (129, 1)] + MOCHILA, (2, 10)),
    54: ('Desvairado', [(49, 1), (55, 1), (54, 1), (117, 1)] + MOCHILA, (10, 40)),
    143: ('Lutador de Arena', [(70, 1), (131, 1), (118, 1), (114, 1)] + MOCHILA, (10, 30)),
    409: ('Xamã Espiritual', [(52, 1), (129, 1), (120, 1)] + MOCHILA, (20, 70)),
    424: ('Paladino da Tirania',) + PALADINO,
    426: ('Cruzado', [(47, 1), (121, 1), (132, 1), (55, 1), (54, 1)] + MOCHILA, (5, 20)),
    427: ('Lâmina de Guerra', [(72, 1), (119, 1), (57, 3)] + MOCHILA, (5, 20)),
    428: ('Sábio da Espada', [(76, 1), (117, 1), (95, 1), (94, 1)] + MOCHILA, (10, 30)),
    485: ('Pugilista', [(40, 1), (117, 1)] + MOCHILA, (10, 50)),
}


def kits(db, out):
    valor = dict(db.execute('select ID, coalesce(VALOR, 0) from item'))
    linhas = []
    for cid, (nome, itens, (menor, maior)) in sorted(KITS.items()):
        row = db.execute('select CLASSE, INICIAL from classe where ID = ?', (cid,)).fetchone()
        if not row or row[0] != nome:
            raise SystemExit(f'class {cid}: expected {nome!r}')
        po = re.search(r'<PO>(\d+)\|(\d+)</PO>', row[1] or '')
        media = (int(po.group(1)) + int(po.group(2))) / 2
        total = sum(valor[i] * q for i, q in itens) + maior
        if total > media:
            raise SystemExit(f'{nome}: kit {total} above the average {media}')
        itm = ','.join(f'{i}[{q}]' if q > 1 else str(i) for i, q in itens)
        linhas.append((cid, nome, f'<POK>{menor}|{maior}</POK><ITM>{itm}</ITM>'))
    out.append('CREATE TEMP TABLE kit_classe (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, KIT TEXT NOT NULL);')
    out.append('INSERT INTO kit_classe (ID, NOME, KIT) VALUES\n' +
               ',\n'.join(f'({a},{lit(b)},{lit(c)})' for a, b, c in linhas) + ';')
    out.append(GUARD.format(tabela='kit_classe', alvo='classe', nome='CLASSE'))
    out.append('UPDATE classe SET INICIAL = coalesce(INICIAL, \'\') || (SELECT KIT FROM kit_classe k WHERE k.ID = classe.ID)\n'
               ' WHERE ID IN (SELECT ID FROM kit_classe);')
    out.append('DROP TABLE kit_classe;')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--srd', default=SRD_PADRAO)
    args = ap.parse_args()
    db = base_db()
    spells_by_name = {}
    for sid, name in db.execute('select ID, MAGIA from magias where ID_ESC < 20 order by ID desc'):
        spells_by_name[name.lower()] = sid
    fonte = Fonte(args.srd)
    out = []
    items(db, fonte, spells_by_name, out)
    abilities(db, out)
    out.append(MATERIALS_SQL)
    with open(os.path.join(ROWS, '93-itens-efeitos.sql'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(HEADER_ITENS)
        f.write('\n\n'.join(out) + '\n')
    out = []
    kits(db, out)
    with open(os.path.join(ROWS, '94-kits-iniciais.sql'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(HEADER_KITS)
        f.write('\n\n'.join(out) + '\n')
    out = []
    magias_tabela.escreve(db, fonte.magias, out, lit, GUARD)
    with open(os.path.join(ROWS, '94-magias-efeitos.sql'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(HEADER_MAGIAS)
        f.write('\n\n'.join(out) + '\n')


HEADER_ITENS = """-- What items, item abilities and special materials do: body slots, benefit strings and how far
-- the program applies them (AUTOMACAO: 0 fully, 1 partly, 2 by hand).
-- Written by tools/regras/efeitos.py; change the script and run it again.

"""
HEADER_KITS = """-- Starting kits of the base classes: mundane weapons, armour and gear by catalogue id
-- ("<ITM>", a quantity in brackets) and the spare money rolled with them ("<POK>"), priced
-- within the average starting gold of the class.
-- Written by tools/regras/efeitos.py; change the script and run it again.

"""
HEADER_MAGIAS = """-- What spells and powers do: effect family, save and its effect, damage or healing, benefit and
-- failure strings and how far the program applies them.
-- Written by tools/regras/efeitos.py; change the script and run it again.

"""

if __name__ == '__main__':
    main()
