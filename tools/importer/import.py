#!/usr/bin/env python3
"""Writes the rows of the rules database (data/rows/*.sql) from the three SRD data sets.

Run by hand from the repository root after changing this script or a table under
tools/importer/pt/:

    python3 tools/importer/import.py [--srd ../shared/srd]

Only the standard library is used. The output is plain SQL text so the build needs
no Python and every change to the catalogue shows up in review.
"""

import argparse
import html
import html.parser
import json
import os
import re
import sqlite3
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import spell_fields  # noqa: E402

# The SRD folder sits beside the checkout.
SRD_PADRAO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'shared', 'srd'))

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
PT = os.path.join(HERE, 'pt')
ROWS = os.path.join(ROOT, 'data', 'rows')

# Ids the program uses as constants: (table, id) -> what it expects. Rows from the SRD that
# are not one of them take free ids around them.
FIXED = {}
# The extend rods (items 1501-1503) sit in the same metamagic lists as feat ids, so no feat
# may take those ids either.
RESERVED = {('talento', 1501), ('talento', 1502), ('talento', 1503)}


def load_fixed():
    with open(os.path.join(HERE, 'fixed_ids.tsv'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            table, ident, what = line.rstrip('\n').split('\t')
            FIXED[(table, int(ident))] = what


class Ids:
    """Hands out ids per table: fixed ids on request, otherwise the lowest id that is
    neither fixed nor taken."""

    def __init__(self, table, start=1, limit=10000):
        self.table = table
        self.next = start
        self.limit = limit
        self.used = set()

    def take(self, fixed=None):
        if fixed is not None:
            if fixed in self.used:
                raise SystemExit(f'{self.table}: id {fixed} given twice')
            self.used.add(fixed)
            return fixed
        while self.next in self.used or (self.table, self.next) in FIXED or (self.table, self.next) in RESERVED:
            self.next += 1
        if self.next >= self.limit:
            raise SystemExit(f'{self.table}: ran out of ids below {self.limit}')
        self.used.add(self.next)
        return self.next


# Text helpers --------------------------------------------------------------------------

def null(v):
    """The MS-SQL dump writes NULL as the text 'Null'; a dash means "none" in SRD tables."""
    if v is None:
        return None
    if isinstance(v, str):
        s = v.strip()
        if s in ('', 'Null', 'NULL', '-', '—', '–'):
            return None
        return s
    return v


def unhtml(v):
    v = null(v)
    if v is None:
        return None
    # Some texts are escaped twice or three times ("&amp;#xE9;").
    for _ in range(4):
        u = html.unescape(v)
        if u == v:
            break
        v = u
    return v


def plain(v):
    """HTML reduced to plain text (short fields)."""
    v = unhtml(v)
    if v is None:
        return None
    v = re.sub(r'<[^>]+>', ' ', v)
    return re.sub(r'\s+', ' ', v).strip() or None


class _TextOfHtml(html.parser.HTMLParser):
    """Collects the text of an SRD page: blocks and table rows on lines of their own, the
    cells of a row joined by " | "."""
    BLOCKS = {'p', 'div', 'br', 'tr', 'table', 'li', 'ul', 'ol', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6'}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.lines, self.cur, self.cells, self.in_cell, self.depth = [], [], None, False, 0
        self.skip_heading, self.skip_table, self.skipping = False, False, None

    def _flush(self):
        text = re.sub(r'\s+', ' ', ''.join(self.cur)).strip()
        self.cur = []
        if self.cells is not None:
            if text:
                self.cells[-1] = (self.cells[-1] + ' ' + text).strip() if self.cells else text
            return
        if text:
            self.lines.append(text)

    def handle_starttag(self, tag, attrs):
        if self.skipping:
            self.depth += tag == self.skipping
            return
        if tag in ('h1', 'h2', 'h3', 'h4', 'h5', 'h6') and self.skip_heading:
            self.skip_heading, self.skipping, self.depth = False, tag, 1
            return
        if tag == 'table' and self.skip_table:
            self.skip_table, self.skipping, self.depth = False, tag, 1
            return
        if tag == 'tr':
            self._flush()
            self.cells = []
        elif tag in ('td', 'th') and self.cells is not None:
            self._flush()
            self.cells.append('')
        elif tag in self.BLOCKS:
            self._flush()

    def handle_startendtag(self, tag, attrs):
        if tag == 'br' and not self.skipping:
            self.cur.append(' ' if self.cells is not None else '\n')
            if self.cells is None:
                self._flush()
        elif tag in ('td', 'th') and self.cells is not None and not self.skipping:
            self._flush()
            self.cells.append('')

    def handle_endtag(self, tag):
        if self.skipping:
            if tag == self.skipping:
                self.depth -= 1
                if self.depth == 0:
                    self.skipping = None
            return
        if tag == 'tr' and self.cells is not None:
            self._flush()
            row = ' | '.join(c for c in self.cells if c)
            self.cells = None
            if row:
                self.lines.append(row)
        elif tag in ('td', 'th'):
            self._flush()
        elif tag in self.BLOCKS:
            self._flush()

    def handle_data(self, data):
        if not self.skipping:
            self.cur.append(data)


def text_of_html(v, spell=False):
    """A long SRD text as plain lines: the pages escape what they show, so no tag may stay.
    The page's own title is dropped (the row's name is shown), and so is a spell's block of
    casting fields, which the spell page shows from its own columns."""
    v = unhtml(v)
    if v is None:
        return None
    p = _TextOfHtml()
    p.skip_heading = True
    p.skip_table = spell
    p.feed(v)
    p.close()
    p._flush()
    return '\n'.join(p.lines) or None


def busca(name):
    """Search key: lower case without accents."""
    if name is None:
        return None
    n = unicodedata.normalize('NFKD', name)
    return ''.join(c for c in n if not unicodedata.combining(c)).lower()


def to_int(v):
    v = null(v)
    if v is None:
        return None
    m = re.search(r'[-+–—]?\s*\d+', str(v).replace(',', ''))
    if not m:
        return None
    return int(m.group(0).replace(' ', '').replace('–', '-').replace('—', '-'))


def lb_to_kg(lb):
    return round(lb * 0.5, 3)


def ft_to_m(ft):
    # Table-top convention: 5 ft = 1.5 m.
    return round(ft * 0.3, 2)


def read_tsv(name, ncols):
    out = []
    with open(os.path.join(PT, name), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            cells = line.rstrip('\n').split('\t')
            cells += [''] * (ncols - len(cells))
            out.append([c.strip() for c in cells[:ncols]])
    return out


def pt_map(name):
    """english -> (fixed id or None, portuguese name) from a two/three column table."""
    out = {}
    for eng, ident, nome in read_tsv(name, 3):
        out[eng] = (int(ident) if ident else None, nome or eng)
    return out


# SQL output ----------------------------------------------------------------------------

def lit(v):
    if v is None:
        return 'NULL'
    if isinstance(v, bool):
        return '1' if v else '0'
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        r = repr(v)
        return r[:-2] if r.endswith('.0') else r
    return "'" + str(v).replace("'", "''") + "'"


class Out:
    """Collects rows per table and writes one SQL file per group of tables."""

    def __init__(self):
        self.tables = {}

    def add(self, table, row):
        self.tables.setdefault(table, []).append(row)

    def write(self, filename, tables, header):
        path = os.path.join(ROWS, filename)
        with open(path, 'w', encoding='utf-8', newline='\n') as f:
            f.write(f'-- {header}\n-- Written by tools/importer/import.py; edit the importer, not this file.\n')
            f.write('BEGIN;\n')
            for table in tables:
                rows = self.tables.get(table, [])
                if not rows:
                    continue
                cols = []
                for r in rows:
                    for c in r:
                        if c not in cols:
                            cols.append(c)
                key = cols[0]
                if all(key in r for r in rows) and key in ('ID', 'FORCA'):
                    rows = sorted(rows, key=lambda r: r[key])
                qcols = ','.join(c if re.match(r'^[A-Z_0-9]+$', c) else f'"{c}"' for c in cols)
                for i in range(0, len(rows), 200):
                    f.write(f'INSERT INTO {table} ({qcols}) VALUES\n')
                    chunk = rows[i:i + 200]
                    f.write(',\n'.join('(' + ','.join(lit(r.get(c)) for c in cols) + ')' for r in chunk))
                    f.write(';\n')
            f.write('COMMIT;\n')


OUT = Out()


# Source data -----------------------------------------------------------------------------

def load_andargor(srd):
    base = os.path.join(srd, 'andargor-mssql')
    db = sqlite3.connect(':memory:')
    for f in sorted(os.listdir(os.path.join(base, 'SchemaFiles'))):
        data = os.path.join(base, 'DataFiles', f)
        if not os.path.exists(data):
            continue
        schema = open(os.path.join(base, 'SchemaFiles', f), encoding='utf-8-sig').read()
        db.executescript(schema.replace('[dbo].', ''))
        text = open(data, encoding='utf-8-sig').read()
        text = re.sub(r'(?m)^GO\s*$', ';', text)
        text = re.sub(r'(?m)^COMMIT\s*$', '', text)
        db.executescript(text)
    db.row_factory = sqlite3.Row
    return db


# Fixed rules tables ----------------------------------------------------------------------

SIZES = ['Minúsculo', 'Diminuto', 'Miúdo', 'Pequeno', 'Médio', 'Grande', 'Enorme', 'Imenso',
         'Colossal', 'Colossal+']
HIDE_BY_SIZE = {'Minúsculo': 16, 'Diminuto': 12, 'Miúdo': 8, 'Pequeno': 4, 'Médio': 0, 'Grande': -4,
                'Enorme': -8, 'Imenso': -12, 'Colossal': -16, 'Colossal+': -32}
SIZE_EN = {'Fine': 'Minúsculo', 'Diminutive': 'Diminuto', 'Tiny': 'Miúdo', 'Small': 'Pequeno',
           'Medium': 'Médio', 'Large': 'Grande', 'Huge': 'Enorme', 'Gargantuan': 'Imenso',
           'Colossal': 'Colossal'}


def sizes():
    # The program keeps the same table as constant data; both must agree.
    t = [
        (1, None, 'Minúsculo', None, None, None, None, 8, -8, 0.125, 0.25, 0, 0, -16, 16, -16),
        (2, 'Minúsculo', 'Diminuto', None, -2, None, None, 4, -4, 0.25, 0.5, 0, 0, -12, 12, -12),
        (3, 'Diminuto', 'Miúdo', 2, -2, None, None, 2, -2, 0.5, 0.75, 0.75, 0, -8, 8, -8),
        (4, 'Miúdo', 'Pequeno', 4, -2, None, None, 1, -1, 0.75, 1, 1.5, 1.5, -4, 4, -4),
        (5, 'Pequeno', 'Médio', 4, -2, 2, None, 0, 0, 1, 1.5, 1.5, 1.5, 0, 0, 0),
        (6, 'Médio', 'Grande', 8, -2, 4, 2, -1, 1, 2, 3, 3, 1.5, 4, -4, 4),
        (7, 'Grande', 'Enorme', 8, -2, 4, 3, -2, 2, 4, 6, 4.5, 3, 8, -8, 8),
        (8, 'Enorme', 'Imenso', 8, -2, 4, 4, -4, 4, 8, 12, 6, 4.5, 12, -12, 12),
        (9, 'Imenso', 'Colossal', 8, -2, 4, 5, -8, 8, 16, 24, 9, 6, 16, -16, 16),
        (10, 'Colossal', 'Colossal+', 8, None, 4, 6, -16, 16, 32, 48, 12, 6, 32, -32, 20),
    ]
    cols = ['ID', 'ANTERIOR', 'ATUAL', 'FORCA', 'DESTREZA', 'CONSTITUICAO', 'CA_NATURAL', 'AC_CA',
            'MOD_TAM', 'CARGA', 'QUADRUPEDES', 'ESPACO', 'ALCANCE', 'AGARRAR', 'ESCONDER',
            'ATROPELAR']
    for r in t:
        row = dict(zip(cols, r))
        for c in ('CARGA', 'QUADRUPEDES', 'ESPACO', 'ALCANCE'):
            row[c] = float(row[c])
        OUT.add('tamanho', row)


def damage_by_size(srd):
    """One row per base die of a Medium weapon, from the size progression lines."""
    path = os.path.join(srd, 'pcgen-rsrd', 'gameMode-35e', 'miscinfo.lst')
    n = 0
    for line in open(path, encoding='utf-8', errors='replace'):
        if not line.startswith('BASEDICE:'):
            continue
        parts = dict(p.split(':', 1) for p in line.split('\t') if ':' in p)
        base = parts['BASEDICE'].strip()
        up = [x for x in parts.get('UP', '').strip().split(',') if x]
        down = [x for x in parts.get('DOWN', '').strip().split(',') if x]
        row = {'Médio': base}
        for name, v in zip(SIZES[5:], up):
            row[name] = v
        for name, v in zip(reversed(SIZES[:4]), down):
            row[name] = None if v in ('0',) else ('1' if v == '1' else v)
        n += 1
        OUT.add('dano', dict(ID=n, **{s: row.get(s) for s in SIZES}))


def carrying_capacity(srd):
    path = os.path.join(srd, 'pcgen-rsrd', 'gameMode-35e', 'load.lst')
    for line in open(path, encoding='utf-8', errors='replace'):
        m = re.match(r'LOAD:(\d+)\|(\d+)', line)
        if not m:
            continue
        score, heavy = int(m.group(1)), int(m.group(2))
        if score == 0:
            continue
        light = heavy // 3
        medium = heavy * 2 // 3
        OUT.add('carga', dict(FORCA=score, DD35_LEVE=float(lb_to_kg(light)),
                              DD35_MEDIA=float(lb_to_kg(medium)), DD35_PESADA=float(lb_to_kg(heavy))))


def experience():
    # Experience at which each level begins: (L*L - L) * 500.
    for level in range(1, 41):
        OUT.add('xppo', dict(ID=level, NIVEL=level, XP=(level * level - level) * 500, PO=None, ID_SIS=1))


def bonus_types():
    # Bonus types of the d20 rules. ABREV is the benefit-table column of the type.
    # (id, name, abbreviation, counts flat-footed, counts against touch, stacks)
    # An enhancement to armour class is always one of armour, a shield or natural armour,
    # so like them it never counts against touch.
    rows = [
        (1, 'Alquímico', 'ALQ', '1', '1', '0'),
        (2, 'Melhoria de Escudo', 'ESM', '1', '0', '0'),
        (3, 'Armadura', 'ARD', '1', '0', '0'),
        (5, 'Cobertura', 'COB', '1', '1', '0'),
        (6, 'Competência', 'COM', '1', '1', '0'),
        (7, 'Deflexão', 'DEF', '1', '1', '0'),
        (8, 'Intuição', 'INÇ', '1', '1', '0'),
        (9, 'Moral', 'MOR', '1', '1', '0'),
        (10, 'Profano', 'PRF', '1', '1', '0'),
        (11, 'Racial', 'RAC', '1', '1', '0'),
        (12, 'Resistência', 'RES', '1', '1', '0'),
        (13, 'Sagrado', 'SAG', '1', '1', '0'),
        (14, 'Sorte', 'SOR', '1', '1', '0'),
        (16, 'Tamanho', 'TAM', '1', '1', '0'),
        (17, 'Sinergia', 'SIN', '1', '1', '0'),
        (19, 'Escudo', 'ESC', '1', '0', '0'),
        (20, 'Esquiva', 'ESQ', '0', '1', '1'),
        (22, 'Inerente', 'INE', '1', '1', '0'),
        (23, 'Penalidade', 'DEB', '1', '1', '1'),
        (26, 'Melhoria', 'MEL', '1', '0', '0'),
        (43, 'Natural', 'NAT', '1', '0', '1'),
        (0, 'Sem Tipo', 'CUM', '1', '1', '1'),
    ]
    for r in rows:
        OUT.add('bonus', dict(zip(['ID', 'BONUS', 'ABREV', 'SURPRESA', 'TOQUE', 'ACUMULA'], r)))


def money_and_services():
    ids = Ids('item')
    kinds = [
        (1, 'Recursos Iniciais (Entrada)'), (2, 'Ganhos e Expólios (Entrada)'),
        (3, 'Gastos ou Perdas (Saida)'), (4, 'Emprestado para aliado (Saída)'),
        (5, 'Recebido de aliado (Entrada)'), (7, 'Pagamento para aliado (Saída)'),
        (8, 'Dado para aliado (Saída)'),
        (10, 'Outras (Entradas)'), (11, 'Outras (Saidas)'), (12, 'Ganho de aliado (Entrada)'),
        (13, 'Emprestado de aliado (Entrada)'), (14, 'Item pego pelo Mestre (Saidas)'),
        (15, 'Melhoria em Item Adiquirido'),
    ]
    # Kinds the equipment page offers by name only.
    kinds += [(None, 'Pagamento (Saída)'), (None, 'Recebido (Entrada)')]
    for ident, name in kinds:
        ident = ids.take(ident)
        OUT.add('item', dict(ID=ident, ITEM=name, BUSCA=busca(name), CLASSIFICACAO='Recurso',
                             VALOR=0.0, PESO=0.0, ID_FON=1, X=0, MUNDANO=1))
    # Services the program charges by id (the charge carries its own name and price), and
    # the cost of writing a spell into a spellbook (100 PO per spell level).
    special = [
        dict(ID=1908, ITEM='Conjuração de Magia (Serviço)', CLASSIFICACAO='Serviço', VALOR=None),
        dict(ID=2026, ITEM='Ferreiro (Serviço)', CLASSIFICACAO='Serviço', VALOR=None),
        dict(ID=3472, ITEM='Custo de Escrever Magia', CLASSIFICACAO='Componente', VALOR=100.0),
    ]
    for row in special:
        ids.take(row['ID'])
        row.update(BUSCA=busca(row['ITEM']), PESO=0.0, ID_FON=1, X=0, MUNDANO=1, MAGICO=0, ESPACO='Off')
        OUT.add('item', row)
    return ids


# Classes, skills, feats ------------------------------------------------------------------

SKILL_ID = {}      # english name (with Knowledge field) -> id
SKILL_NAME = {}    # id -> portuguese name
SKILL_KEY = {}     # id -> key ability column (FORCA ...)
CLASS_ID = {}      # english -> id
FEAT_ID = {}       # english -> id
ITEM_ID = {}       # english -> id
WEAPON_ALIAS = {}  # lower-case "short sword" style name -> item id
ABILITY = {'Str': 'FORCA', 'Dex': 'DESTREZA', 'Con': 'CONSTITUICAO', 'Int': 'INTELIGENCIA',
           'Wis': 'SABEDORIA', 'Cha': 'CARISMA'}


def skills(db):
    src = {r['name']: r for r in db.execute('select * from skill order by id')}
    fields = [f.strip() for f in src['Knowledge']['subtype'].split(',')]
    for eng, ident, nome, subtipo in read_tsv('skills.tsv', 4):
        ident = int(ident)
        base = eng.split(' (')[0]
        r = src.get(base)
        if base == 'Concentration':
            r = db.execute("select * from skill where name='Concentration' and psionic='No'").fetchone()
        row = dict(ID=ident, PERICIA=nome, BUSCA=busca(nome), ID_FON=1, SUBTIPO='1' if subtipo else None)
        if r is not None:
            key = r['key_ability']
            row['ATRIBUTO'] = ABILITY.get(key)
            row['SEM_GRAD'] = 1 if r['trained'] == 'Yes' else 0
            row['PENARD'] = (2 if base == 'Swim' else 1) if r['armor_check'] == 'Yes' else None
            row['DESCRICAO'] = text_of_html(r['full_text'])
        elif base == 'Control Shape':
            row.update(ATRIBUTO='SABEDORIA', SEM_GRAD=0)
        if base == 'Knowledge' and '(' in eng:
            field = eng[eng.index('(') + 1:-1]
            if field not in fields:
                raise SystemExit(f'unknown Knowledge field {field}')
        SKILL_ID[eng] = ident
        SKILL_NAME[ident] = nome
        SKILL_KEY[ident] = row.get('ATRIBUTO')
        OUT.add('pericias', row)
    # Synergies of the d20 rules: 5 ranks in the first give +2 on the second.
    syn = [
        ('Bluff', 'Diplomacy', None), ('Bluff', 'Intimidate', None), ('Bluff', 'Sleight of Hand', None),
        ('Bluff', 'Disguise', 'ao atuar em um personagem'),
        ('Craft', 'Appraise', 'itens relacionados ao ofício'),
        ('Decipher Script', 'Use Magic Device', 'pergaminhos'),
        ('Escape Artist', 'Use Rope', 'amarrar alguém'),
        ('Handle Animal', 'Ride', None),
        ('Handle Animal', 'Knowledge (nature)', None),
        ('Jump', 'Tumble', None), ('Tumble', 'Balance', None), ('Tumble', 'Jump', None),
        ('Knowledge (arcana)', 'Spellcraft', None),
        ('Knowledge (architecture and engineering)', 'Search', 'portas secretas e compartimentos'),
        ('Knowledge (dungeoneering)', 'Survival', 'no subterrâneo'),
        ('Knowledge (geography)', 'Survival', 'para não se perder e evitar perigos naturais'),
        ('Knowledge (history)', 'Knowledge (history)', None),
        ('Knowledge (local)', 'Gather Information', None),
        ('Knowledge (nature)', 'Survival', 'em ambientes naturais'),
        ('Knowledge (nobility and royalty)', 'Diplomacy', None),
        ('Knowledge (religion)', 'Knowledge (religion)', None),
        ('Knowledge (the planes)', 'Survival', 'em outros planos'),
        ('Search', 'Survival', 'seguir rastros'),
        ('Sense Motive', 'Diplomacy', None),
        ('Spellcraft', 'Use Magic Device', 'pergaminhos'),
        ('Survival', 'Knowledge (nature)', None),
        ('Use Magic Device', 'Spellcraft', 'decifrar magias em pergaminhos'),
        ('Use Rope', 'Climb', 'usando cordas'),
        ('Use Rope', 'Escape Artist', 'escapar de cordas'),
        ('Autohypnosis', 'Knowledge (psionics)', None),
        ('Knowledge (psionics)', 'Psicraft', None),
        ('Psicraft', 'Use Psionic Device', 'relativos a poderes'),
        ('Use Psionic Device', 'Psicraft', 'decifrar poderes em tatuagens e cristais'),
    ]
    n = 0
    for a, b, cond in syn:
        if a == b:
            continue
        n += 1
        OUT.add('sinergias', dict(ID=n, ID_PRC_GRAD=SKILL_ID[a], ID_PRC_SIN=SKILL_ID[b], CONDICAO=cond))


# Specialties of Craft, Perform and Profession as the stat blocks and class lists write them.
# "Speak Language (none)" names the key ability (none), not a specialty.
SPECIALTY_PT = {'any': 'qualquer', 'any one': 'qualquer uma', 'any two': 'quaisquer duas', 'any five': 'quaisquer cinco',
                'none': None, 'alchemy': 'alquimia', 'blacksmithing': 'ferraria', 'oratory': 'oratória',
                'wind instruments': 'instrumentos de sopro', 'trapmaking': 'armadilhas', 'stonemasonry': 'cantaria',
                'sing': 'canto', 'stringed instruments': 'instrumentos de corda', 'string instruments': 'instrumentos de corda',
                'miner': 'minerador', 'metalworking, stoneworking': 'metalurgia, cantaria', 'hunter': 'caçador',
                'dreamweaving': 'tecelagem de sonhos', 'bookkeeper': 'contador'}


def specialty_pt(text):
    t = (text or '').strip()
    return SPECIALTY_PT.get(t.lower(), t) or None


def skill_ids_in(text):
    """Skill ids named in a class-skill list ("Craft, Knowledge (all skills, taken
    individually), Speak Language (n/a)")."""
    text = plain(text) or ''
    text = re.sub(r'\(all skills,? taken individually\)', '(all)', text)
    text = text.replace('Handle Animals', 'Handle Animal')
    out = []
    for part in re.split(r',\s*(?![^()]*\))', text):
        part = part.strip().rstrip('.')
        if not part:
            continue
        name = re.sub(r'\s*\((n/a|all|[a-z ,]+ only)\)', '', part)
        if part.startswith('Knowledge'):
            if '(all)' in part or part == 'Knowledge':
                out += [(SKILL_ID[k], None) for k in SKILL_ID if k.startswith('Knowledge (') and 'psionics' not in k]
            else:
                field = re.search(r'\(([^)]*)\)', part)
                for f in re.split(r',| and (?=[a-z])', field.group(1)) if field else []:
                    key = f'Knowledge ({f.strip()})'
                    if key in SKILL_ID:
                        out.append((SKILL_ID[key], None))
            continue
        specialty = re.search(r'\(([^)]*)\)', name)
        base = re.sub(r'\s*\(.*', '', name).strip()
        if base in SKILL_ID:
            out.append((SKILL_ID[base], specialty_pt(specialty.group(1)) if specialty else None))
    seen, uniq = set(), []
    for i, s in out:
        if i not in seen:
            seen.add(i)
            uniq.append((i, s))
    return uniq


def bab_progression(db, name):
    best = None
    for r in db.execute('select level, base_attack_bonus from class_table where name=?', (name,)):
        b = to_int(r['base_attack_bonus'])
        lv = int(r['level'])
        if b is not None and lv <= 20 and (best is None or lv > best[0]):
            best = (lv, b)
    if not best:
        return 10
    ratio = best[1] / best[0]
    return 20 if ratio > 0.85 else (15 if ratio > 0.6 else 10)


def good_save(db, name, col):
    r = db.execute(f"select {col} from class_table where name=? and level='1'", (name,)).fetchone()
    return '12' if r and to_int(r[0]) == 2 else '6'


def classes(db):
    ids = Ids('classe')
    rows = read_tsv('classes.tsv', 5)
    src = {r['name']: r for r in db.execute('select * from class')}
    for eng, ident, nome, abrev, atrib in rows:
        ident = ids.take(int(ident) if ident else None)
        CLASS_ID[eng] = ident
    later = []
    for eng, ident, nome, abrev, atrib in rows:
        r = src[eng]
        cid = CLASS_ID[eng]
        kind = r['type']
        tipo = 'Prestígio' if 'prestige' in kind else 'Inicial'
        if 'epic' in kind:
            tipo = 'Épico'
        spell_type = null(r['spell_type']) or ''
        mag = None
        if spell_type == 'Arcane':
            mag = 'Arcanas'
        elif spell_type == 'Divine':
            mag = 'Divinas'
        elif spell_type == 'Psionic':
            mag = 'Psiônica'
        stat = {'Int': 'Int', 'Wis': 'Sab', 'Cha': 'Car'}.get(null(r['spell_stat']) or '')
        if eng in ('Psion',):
            stat = 'Int'
        if eng == 'Psychic Warrior':
            stat = 'Sab'
        if eng == 'Wilder':
            stat = 'Car'
        # Only classes with their own spells per day have a list; prestige casters add levels.
        own_list = mag is not None and 'prestige' not in kind and 'epic' not in kind
        if eng == 'Assassin' or eng == 'Blackguard':
            own_list = True
        prof = proficiencies(plain(r['proficiencies']) or '')
        # Starting money of the class, in gold pieces: the lowest and highest roll.
        gold = STARTING_GOLD.get(eng)
        inicial = f'<PO>{gold[0]}|{gold[1]}</PO>' if gold else None
        pre = prerequisites(r)
        row = dict(ID=cid, CLASSE=nome, ABREV=abrev, TIPO=tipo, DV=null(r['hit_die']),
                   BBA=bab_progression(db, eng),
                   FORT=good_save(db, eng, 'fort_save'), REFL=good_save(db, eng, 'ref_save'),
                   VONT=good_save(db, eng, 'will_save'), PRC_NIV=to_int(r['skill_points']),
                   ATRIBUTOS=atrib or None, ID_FON=1, PAGINA=None,
                   MAG_TIPO=mag if own_list else None,
                   MOD_MAG_CD=stat if own_list else None, MOD_MAG_QTD=stat if own_list else None,
                   CONJ_LIST=cid if own_list else None,
                   PRE_REQUISITOS=pre or None, BUSCA=busca(nome), INICIAL=inicial,
                   OUTROS='Não Prepara' if eng in ('Sorcerer', 'Bard') else None,
                   DESCRICAO=text_of_html(r['full_text']), **prof['cols'])
        OUT.add('classe', row)
        for wid in prof['weapons']:
            OUT.add('classe_arm', dict(ID_CLA=cid, ID_ARM=wid))
        # Class skills and the skill ranks a prestige class requires.
        for sid, specialty in skill_ids_in(r['class_skills']):
            OUT.add('classe_prc', dict(ID_CLA=cid, ID_PRC=sid, DE_CLASSE=1, EXIGIDO=None, TIPO=specialty))
        for m in re.finditer(r'([A-Z][A-Za-z ]+?(?: \([a-z ]+\))?) (\d+) ranks', plain(r['req_skill']) or ''):
            name, ranks = m.group(1).strip(), int(m.group(2))
            name = re.sub(r'^(and either|either|or|and) ', '', name)
            sid, specialty = SKILL_ID.get(name), None
            # "Perform (dance)": the skill with that specialty.
            sm = re.match(r'^(.+) \(([a-z]+)\)$', name)
            if sid is None and sm and sm.group(2) in REQUIRED_SPECIALTY_PT:
                sid, specialty = SKILL_ID.get(sm.group(1)), REQUIRED_SPECIALTY_PT[sm.group(2)]
            if sid is None:
                continue
            row = dict(ID_CLA=cid, ID_PRC=sid, DE_CLASSE=0, EXIGIDO=ranks, TIPO=specialty)
            if specialty:
                later.append(row)  # read later than the others: they follow, so no row id moves
            else:
                OUT.add('classe_prc', row)
    for row in later:
        OUT.add('classe_prc', row)
    class_levels(db)
    return ids


# Specialties a prestige class requires ranks in, by their own name.
REQUIRED_SPECIALTY_PT = {'dance': 'Dança'}


# Starting gold of the base classes (4d4 x 10 for a barbarian: 40 to 160).
STARTING_GOLD = {'Barbarian': (40, 160), 'Bard': (40, 160), 'Cleric': (50, 200), 'Druid': (20, 80),
                 'Fighter': (60, 240), 'Monk': (5, 20), 'Paladin': (60, 240), 'Ranger': (60, 240),
                 'Rogue': (50, 200), 'Sorcerer': (30, 120), 'Wizard': (30, 120),
                 'Psion': (30, 120), 'Psychic Warrior': (50, 200), 'Soulknife': (50, 200),
                 'Wilder': (40, 160)}


def proficiencies(text):
    # Only the sentences that grant proficiencies (the others talk about spell failure).
    t = '. '.join(x for x in text.lower().split('.') if 'proficient' in x and 'not proficient' not in x) + '.'
    cols = dict(ARM_SIM=None, ARM_COM=None, ARM_EXO=None, ARM_LEV=None, ARM_MED=None,
                ARM_PES=None, ESCUDOS=None)
    weapons = []
    if re.search(r'all simple (and martial )?weapons|simple and martial weapons|all simple', t):
        cols['ARM_SIM'] = 'sim'
    if re.search(r'simple and martial weapons|all martial weapons', t):
        cols['ARM_COM'] = 'sim'
    # Named weapons ("plus the longsword, rapier ..." or "the following weapons: club, ...").
    m = re.search(r'(?:plus the|following weapons:|proficient with the|proficient with) ([^.]*)', t)
    if m:
        for name in re.split(r',|\band\b|\bor\b', m.group(1)):
            name = name.split(':')[-1].strip().replace('(light ', '').replace('heavy)', '').strip()
            name = re.sub(r'^(plus )?(the )?', '', name)
            wid = WEAPON_ALIAS.get(name) or WEAPON_ALIAS.get(name.rstrip('s'))
            if name.startswith('crossbow'):
                for k in ('light crossbow', 'heavy crossbow'):
                    weapons.append(WEAPON_ALIAS[k])
                continue
            if wid:
                weapons.append(wid)
    for wid in weapons:
        group = WEAPON_GROUP.get(wid)
        col = {'Simples': 'ARM_SIM', 'Comum': 'ARM_COM', 'Exótica': 'ARM_EXO'}.get(group)
        if col and cols[col] != 'sim':
            cols[col] = 'lista'
    if 'all types of armor' in t or 'all armor' in t or 'heavy armor' in t:
        cols.update(ARM_LEV='sim', ARM_MED='sim', ARM_PES='sim')
    if 'light armor' in t or 'light and medium armor' in t:
        cols['ARM_LEV'] = 'sim'
    if 'medium armor' in t:
        cols['ARM_LEV'] = 'sim'
        cols['ARM_MED'] = 'sim'
    if 'not with any type of armor' in t or 'no armor' in t:
        cols.update(ARM_LEV=None, ARM_MED=None, ARM_PES=None)
    if 'tower shield' in t and 'except tower' not in t:
        cols['ESCUDOS'] = 'tod'
    elif re.search(r'with shields|and shields|all shields', t) and 'not with shields' not in t:
        cols['ESCUDOS'] = 'sim'
    weapons = [w for w in weapons if WEAPON_GROUP.get(w) and cols.get(
        {'Simples': 'ARM_SIM', 'Comum': 'ARM_COM', 'Exótica': 'ARM_EXO'}[WEAPON_GROUP[w]]) == 'lista']
    return dict(cols=cols, weapons=sorted(set(weapons)))


def alignment_rule(text):
    """Allowed alignments of a class as the two digits of the alignment item: law then moral,
    0 any, 1 lawful/good, 2 neutral, 3 chaotic/evil, 4 not lawful/good, 5 not chaotic/evil."""
    t = (plain(text) or '').lower()
    if not t or t.startswith('any') and ',' not in t:
        return None
    allowed = [a.strip() for a in re.split(r',|\bor\b', t) if a.strip()]
    laws = {('lawful' if a.startswith('lawful') else 'chaotic' if a.startswith('chaotic') else 'neutral') for a in allowed}
    morals = {('good' if a.endswith('good') else 'evil' if a.endswith('evil') else 'neutral') for a in allowed}
    def digit(axis, first, last):
        if len(axis) == 3:
            return '0'
        if axis == {first}:
            return '1'
        if axis == {'neutral'}:
            return '2'
        if axis == {last}:
            return '3'
        if axis == {'neutral', last}:
            return '4'
        if axis == {first, 'neutral'}:
            return '5'
        return '0'
    law, moral = digit(laws, 'lawful', 'chaotic'), digit(morals, 'good', 'evil')
    if law == '0' and moral == '0':
        return None
    return law + moral


def prerequisites(r):
    """Entry requirements of a prestige class as a prerequisite string: base attack, feats,
    alignment, race, language and spellcasting (skills come from classe_prc)."""
    items = []
    if 'prestige' in (r['type'] or ''):
        rule = alignment_rule(r['alignment'])
        if rule:
            items.append(f'<TEN>{rule}|')
        race = (plain(r['req_race']) or '').lower()
        words = [w for w, pt in (('half-elf', 'Meio-Elfo'), ('elf', 'Elfo'), ('dwarf', 'Anão')) if w in race]
        if words and 'nondragon' not in race:
            items.append('<RAC>' + ','.join({'half-elf': 'Meio-Elfo', 'elf': 'Elfo', 'dwarf': 'Anão'}[w]
                                            for w in words) + '|')
        langs = [LANG_ID[l.strip()] for l in (plain(r['req_languages']) or '').split(',') if l.strip() in LANG_ID]
        if langs:
            items.append('<IDM>' + ','.join(map(str, langs)) + '|')
        spells = (plain(r['req_spells']) or '').lower()
        m = re.search(r'(\d)(?:st|nd|rd|th)-level (arcane|divine) spells', spells)
        if m:
            kinds = dict((k, int(n)) for n, k in re.findall(r'(\d)(?:st|nd|rd|th)-level (arcane|divine) spells', spells))
            if len(kinds) > 1:
                # Both kinds required: the arcane circle, and the divine caster level that
                # first reaches the divine circle.
                items.append(f"<MCC>A{kinds['arcane']}|<NCJ>D{kinds['divine'] * 2 - 1}|")
            else:
                items.append(f"<MCC>{'A' if m.group(2) == 'arcane' else 'D'}{m.group(1)}|")
    bab = to_int(r['req_base_attack_bonus'])
    if bab:
        items.append(f'<BBA>{bab}|')
    feats = plain(r['req_feat'])
    if feats:
        ids = []
        for name in re.split(r',\s*', feats):
            base = re.sub(r'\s*\(.*', '', name).strip()
            if base in FEAT_ID:
                ids.append(str(FEAT_ID[base]))
        if ids:
            items.append('<TAL>' + ','.join(ids) + '|')
    return ''.join(items)


def class_levels(db):
    for r in db.execute('select * from class_table order by name, cast(level as integer)'):
        cid = CLASS_ID.get(r['name'])
        if cid is None:
            continue
        row = dict(ID_CLA=cid, NIVEL=int(r['level']))
        for n in range(10):
            row[f'MD{n}'] = to_int(r[f'slots_{n}'])
            row[f'MC{n}'] = to_int(r[f'spells_known_{n}'])
        row['CA'] = to_int(r['ac_bonus'])
        row['PODER'] = to_int(r['points_per_day'])
        special = (r['caster_level'] or '') + ' ' + (r['special'] or '')
        row['NCA'] = 1 if re.search(r'\+1 level of existing', special) else None
        OUT.add('classe_niv', row)


CORE = ['Barbarian', 'Bard', 'Cleric', 'Druid', 'Sorcerer', 'Fighter', 'Rogue', 'Wizard', 'Monk',
        'Paladin', 'Ranger']
# Bonus-feat slots of the classes whose bonus feats come from a list of their own.
BONUS_SLOT = {'Fighter': (2277, 'Talento Adicional de Guerreiro'),
              'Wizard': (2432, 'Talento Adicional de Mago'),
              'Monk': (2435, 'Talento Adicional de Monge')}


def class_features(db, feat_ids):
    """Features gained per class level (classe_niv_tal) of the base classes, each feature a
    talento row of kind "Classe"."""
    table = {}
    for key, ident, nome, feat in read_tsv('features.tsv', 4):
        table[key] = (int(ident) if ident else None, nome, feat or None)
    made = {}
    names = {r['TALENTO'] for r in OUT.tables['talento']}

    def feature(key, cls):
        if key == 'bonus feat' and cls in BONUS_SLOT:
            fixed, nome = BONUS_SLOT[cls]
            feat = None
        elif key == 'bonus feat':
            # Other classes choose from a list of their own: the generic bonus-feat slot.
            fixed, nome, feat = 1664, 'Talento Adicional', None
        elif key in table:
            fixed, nome, feat = table[key]
        else:
            # Features without a Portuguese name yet keep the source wording.
            fixed, nome, feat = None, key[:1].upper() + key[1:], None
        if feat:
            return FEAT_ID[feat]
        if nome in made:
            return made[nome]
        if nome in names:
            nome = f'{nome} (Classe)'
        fid = feat_ids.take(fixed)
        made[nome] = fid
        names.add(nome)
        OUT.add('talento', dict(ID=fid, TALENTO=nome, BUSCA=busca(nome), TIPO='Classe', TP='CLA',
                                ID_FON=1, ADD_GUER=0, ADD_MAGO=0, ADD_MONGE=0))
        return fid

    others = [r[0] for r in db.execute('select distinct name from class_table order by name') if r[0] not in CORE]
    for cls in CORE + others:
        for r in db.execute("select level, special from class_table where name = ? and special <> 'Null' "
                            "order by cast(level as integer)", (cls,)):
            level = int(r['level'])
            if level > 20:
                continue
            for item in split_top(re.sub(r'\s+', ' ', r['special'])):
                low = item.lower().strip()
                low = re.sub(r'^\d+(st|nd|rd|th) ', '', low)
                key = re.sub(r'\s*\(.*?\)', '', low)
                key = re.sub(r'\s*\d+(st|nd|rd|th)\b', '', key)
                key = re.sub(r'\s*[+]?\d+(d\d+)?(/day|/week|/-| ft\.)?', '', key)
                key = key.replace('any distance', '').strip()
                if not key or key.startswith(('+', 'level of')):
                    continue
                if key not in table and cls in CORE:
                    raise SystemExit(f'{cls} {level}: unknown class feature "{item}"')
                fid = feature(key, cls)
                m = re.search(r'(\d+)', re.sub(r'^\d+(st|nd|rd|th) ', '', low))
                value = int(m.group(1)) if m else None
                if value is not None and 'ft.' in low:
                    value = round(value * 0.3)
                nome = next(t for t in OUT.tables['talento'] if t['ID'] == fid)['TALENTO']
                desc = nome
                dia = None
                if '/day' in low:
                    dia = str(value)
                    desc = nome + ' $/dia'
                elif '/week' in low:
                    desc = nome + ' $/semana'
                elif '+' in low:
                    desc = nome + ' +$' + ('d6' if 'd6' in low else '')
                elif value is not None:
                    desc = nome + ' $'
                OUT.add('classe_niv_tal', dict(ID_CLA=CLASS_ID[cls], NIVEL=level, ID_TAL=fid,
                                               TAL_DIA=dia, TAL_DESC=desc, TAL_BONUS=value))


def feats(db, ids):
    tr = pt_map('feats.tsv')
    summaries = {eng: text for eng, text in read_tsv('feat_summaries.tsv', 2)}
    fighter = fighter_feats()
    for r in db.execute('select * from feat order by id'):
        eng = r['name']
        if eng in ('Feat Name',) or r['type'] == 'Type of Feat':
            continue
        fixed, nome = tr.get(eng, (None, eng))
        if eng in FEAT_ID:
            continue
        fid = ids.take(fixed)
        FEAT_ID[eng] = fid
        kind = r['type'] or ''
        tipo = 'Geral'
        if 'Metamagic' in kind:
            tipo = 'Metamágico'
        elif 'Item Creation' in kind:
            tipo = 'Criação de Item'
        elif 'Metapsionic' in kind:
            tipo = 'Metapsiônico'
        elif 'Psionic' in kind:
            tipo = 'Psiônico'
        elif 'Divine' in kind:
            tipo = 'Divino'
        elif 'Wild' in kind:
            tipo = 'Selvagem'
        if 'Epic' in kind:
            tipo = 'Épico' if tipo == 'Geral' else tipo + ' Épico'
        if eng in fighter:
            tipo = 'Guerreiro'
        text = text_of_html(r['full_text'])
        resumo = summaries.get(eng) or plain(r['benefit'])
        OUT.add('talento', dict(ID=fid, TALENTO=nome, BUSCA=busca(nome), TIPO=tipo,
                                TP=tipo[:3].upper(), PRE_REQUISITOS=None, BENEFICIOS=None,
                                DESCRICAO=text, RESUMO=resumo[:250] if resumo else None,
                                ID_FON=1,
                                ADD_GUER=1 if eng in fighter else 0,
                                ADD_MAGO=1 if tipo in ('Metamágico', 'Criação de Item') else 0,
                                ADD_MONGE=MONK_BONUS.get(eng, 0)))
    return FEAT_ID


# Monk bonus feats and the monk level from which each may be chosen.
MONK_BONUS = {'Improved Grapple': 1, 'Stunning Fist': 1, 'Combat Reflexes': 2, 'Deflect Arrows': 2,
              'Improved Disarm': 6, 'Improved Trip': 6}


def fighter_feats():
    """Feats a fighter may take as bonus feats (marked in the PCGen feat list)."""
    out = set()
    path = os.path.join(SRD, 'pcgen-rsrd', 'rsrd', 'basics', 'rsrd_feats.lst')
    for line in open(path, encoding='utf-8', errors='replace'):
        if line.startswith('#') or '\t' not in line:
            continue
        name = line.split('\t', 1)[0].strip()
        m = re.search(r'TYPE:([^\t]*)', line)
        if m and 'Fighter' in m.group(1).split('.'):
            out.add(name)
    return out


def feat_prerequisites(db):
    """Feat prerequisites as prerequisite strings (feats, ability scores, base attack)."""
    rows = {r['ID']: r for r in OUT.tables['talento']}
    stat = {'Str': 'FOR', 'Dex': 'DES', 'Con': 'CON', 'Int': 'INT', 'Wis': 'SAB', 'Cha': 'CAR'}
    for r in db.execute('select name, prerequisite from feat'):
        fid = FEAT_ID.get(r['name'])
        text = plain(r['prerequisite'])
        if fid is None or not text:
            continue
        items = []
        feats = []
        skills = []
        for part in re.split(r',\s*(?![^()]*\))|;', text):
            part = part.strip().rstrip('.')
            m = re.match(r'^(Str|Dex|Con|Int|Wis|Cha) (\d+)$', part)
            if m:
                items.append(f'<{stat[m.group(1)]}>{m.group(2)}|')
                continue
            m = re.match(r'^[Bb]ase attack bonus \+(\d+)$', part)
            if m:
                items.append(f'<BBA>{m.group(1)}|')
                continue
            m = re.match(r'^[Cc]haracter level (\d+)', part)
            if m:
                items.append(f'<NV>{m.group(1)}|')
                continue
            m = re.match(r'^(.+?) (\d+) ranks?$', part)
            if m and m.group(1) in SKILL_ID:
                skills.append(f'{SKILL_ID[m.group(1)]}[{m.group(2)}]')
                continue
            base = re.sub(r'\s*\(.*', '', part).strip()
            if base in FEAT_ID and FEAT_ID[base] != fid:
                feats.append(str(FEAT_ID[base]))
        # Every tag is read at its first occurrence only: one item per tag, its elements listed.
        if skills:
            items.append('<PRC>' + ','.join(skills) + '|')
        if feats:
            items.insert(0, '<TAL>' + ','.join(feats) + '|')
        if items:
            rows[fid]['PRE_REQUISITOS'] = ''.join(items)


# Items -------------------------------------------------------------------------------

WEAPON_GROUP = {}


def money(text):
    """Price text ("15 gp", "1,500 gp", "5 sp", "+50 gp") in gold pieces."""
    t = null(text)
    if t is None:
        return None
    m = re.search(r'([\d,]+(?:\.\d+)?)\s*(gp|sp|cp|pp)', t)
    if not m:
        return None
    v = float(m.group(1).replace(',', ''))
    return v * {'gp': 1, 'sp': 0.1, 'cp': 0.01, 'pp': 10}[m.group(2)]


def weight(text):
    t = null(text)
    if t is None:
        return None
    m = re.search(r'([\d.]+|\d+/\d+)\s*lb', t)
    if not m:
        return None
    v = m.group(1)
    lb = (int(v.split('/')[0]) / int(v.split('/')[1])) if '/' in v else float(v)
    return float(lb_to_kg(lb))


def alias(eng):
    """'Sword, short' -> 'short sword'; 'Crossbow, heavy' -> 'heavy crossbow'."""
    e = eng.lower()
    e = re.sub(r'\s*\(.*\)', '', e)
    if ', ' in e:
        a, b = e.split(', ', 1)
        return f'{b} {a}'
    return e


def realigned(r):
    """The source's rows of the whip, the net and the repeating crossbow bolts are shifted one
    column: the weight sits under the range increment, the range (net) under the critical
    and the damage type (whip) under the weight. Put them back where they belong."""
    r = dict(r)
    if 'lb' in (null(r['range_increment']) or '') and 'lb' not in (null(r['weight']) or ''):
        moved = r['weight']
        r['weight'], r['range_increment'] = r['range_increment'], None
        if 'ft' in (null(r['critical']) or ''):
            r['range_increment'] = r['critical']
        if moved in ('Bludgeoning', 'Piercing', 'Slashing') and null(r['type']) is None:
            r['type'] = moved
    return r


def items(db, ids):
    tr = pt_map('equipment.tsv')
    dmg_type = {'Bludgeoning': 'Concussão', 'Piercing': 'Perfuração', 'Slashing': 'Corte'}
    cat = {'Light Melee Weapons': 'Leve', 'One-Handed Melee Weapons': 'Uma Mão',
           'Two-Handed Melee Weapons': 'Duas Mãos', 'Ranged Weapons': 'Distância',
           'Unarmed Attacks': 'Leve', 'Ammunition': 'Munição'}
    klass = {'Simple Weapons': 'Simples', 'Martial Weapons': 'Comum', 'Exotic Weapons': 'Exótica'}
    ammo = {}
    for r in map(realigned, db.execute('select * from equipment order by id')):
        eng = r['name']
        fixed, nome = tr.get(eng, (None, eng))
        iid = ids.take(fixed)
        ITEM_ID[eng] = iid
        row = dict(ID=iid, ITEM=nome, BUSCA=busca(nome), VALOR=money(r['cost']),
                   PESO=weight(r['weight']), ID_FON=1, X=1, MUNDANO=1, MAGICO=0,
                   TAMANHO='Médio', DESCRICAO=text_of_html(r['full_text']))
        fam, sub, category = r['family'], r['subcategory'], r['category']
        if fam == 'Weapons':
            row['CLASSIFICACAO'] = 'Munição' if sub == 'Ammunition' else 'Arma'
            row['CLASSE'] = klass.get(category)
            row['CATEGORIA'] = cat.get(sub)
            WEAPON_GROUP[iid] = row['CLASSE']
            WEAPON_ALIAS[alias(eng)] = iid
            WEAPON_ALIAS[eng.lower()] = iid
            dice = null(r['dmg_m'])
            m = re.match(r'^(\d+)(d\d+)', dice or '')
            if m:
                row['QTDD'], row['DANO'] = m.group(1), m.group(2)
            crit = null(r['critical']) or ''
            m = re.match(r'^(\d+)-20', crit)
            row['MARGEM'] = int(m.group(1)) if m else (20 if crit else None)
            m = re.search(r'x(\d)', crit)
            row['DECISIVO'] = int(m.group(1)) if m else (2 if crit else None)
            rng = to_int(r['range_increment'])
            row['DISTANCIA'] = float(ft_to_m(rng)) if rng else None
            types = [dmg_type[t] for t in dmg_type if t in (r['type'] or '')]
            row['TIPO'] = ' ou '.join(types) if types else None
            if sub == 'Ranged Weapons':
                row['BASE'] = 'AD'
                row['CATEGORIA'] = 'Duas Mãos' if 'bow' in eng.lower() or 'crossbow, heavy' in eng.lower() else 'Leve'
                if eng in ('Dagger', 'Javelin', 'Dart', 'Axe, throwing', 'Shuriken (5)', 'Bolas', 'Net'):
                    row['BASE'] = 'AA'
            elif sub == 'Ammunition':
                row['BASE'] = None
                ammo[eng] = iid
            else:
                row['BASE'] = 'CC'
                if rng:
                    row['BASE'] = 'CC'
            if eng in ('Axe, orc double', 'Chain, spiked', 'Flail, dire', 'Hammer, gnome hooked',
                       'Sword, two-bladed', 'Urgrosh, dwarven', 'Quarterstaff'):
                row['CATEGORIA'] = 'Dupla' if eng != 'Chain, spiked' else 'Duas Mãos'
            row['QUEBRA'] = '1'
            row['DUR'] = 10 if 'wood' not in (r['full_text'] or '') else 5
            row['PV'] = 10
            row['ESPACO'] = 'Off'
            # Base kind for proficiency, breakage and shops: the weapon itself unless it belongs
            # to a family the program knows by name.
            row['SIMILAR'] = {'Whip': 'Chicote', 'Chain, spiked': 'Corrente', 'Shortspear': 'Lança',
                              'Longspear': 'Lança', 'Spear': 'Lança', 'Lance': 'Lança'}.get(eng, nome)
        elif fam == 'Armor and Shields':
            row['BONUS'] = to_int(r['armor_shield_bonus'])
            row['DESTREZA'] = to_int(r['maximum_dex_bonus'])
            row['PENALIDADE'] = to_int(r['armor_check_penalty'])
            row['FALHA_ARC'] = to_int(r['arcane_spell_failure_chance'])
            s30 = to_int(r['speed_30'])
            row['DESLOCA'] = 'Reduz' if s30 is not None and s30 < 30 else None
            row['CLASSIFICACAO'] = {'Light armor': 'Armadura Leve', 'Medium armor': 'Armadura Média',
                                    'Heavy armor': 'Armadura Pesada', 'Shields': 'Escudo',
                                    'Extras': 'Acessório de Armadura'}[sub]
            row['SIMILAR'] = {'Buckler': 'Broquel', 'Shield, tower': 'Escudo de Corpo',
                              'Shield, heavy wooden': 'Escudo Grande', 'Shield, heavy steel': 'Escudo Grande',
                              'Shield, light wooden': 'Escudo', 'Shield, light steel': 'Escudo'}.get(eng, nome)
            row['ESPACO'] = 'Corpo' if 'Armadura' in row['CLASSIFICACAO'] else 'Off'
            row['QUEBRA'] = '1'
            row['DUR'] = 5 if 'wooden' in eng else 10
            row['PV'] = (row['BONUS'] or 1) * 5
        else:
            row['CLASSIFICACAO'] = {
                'Adventuring Gear': 'Equipamento', 'Clothing': 'Roupa',
                'Food, Drink, and Lodging': 'Comida', 'Mounts and Related Gear': 'Montaria',
                'Special Substances and Items': 'Alquímico', 'Tools and Skill Kits': 'Ferramenta',
                'Transport': 'Transporte', 'Spellcasting and Services': 'Serviço',
            }.get(sub, 'Bens de Troca')
            if eng.startswith(('Dog,', 'Donkey', 'Horse,')):
                row['CLASSIFICACAO'] = 'Animal'
                row['SIMILAR'] = 'Animal'
            if eng.startswith(('Inn stay', 'Meals', 'Stabling')):
                row['CLASSIFICACAO'] = 'Serviço'
            if category == 'Service':
                row['CLASSIFICACAO'] = 'Serviço'
            row['ESPACO'] = 'Off'
        if row.get('CLASSIFICACAO') in ('Serviço',):
            row['PESO'] = 0.0
        OUT.add('item', row)
    # Ranged weapons know the ammunition they shoot.
    for w, a in (('Crossbow, heavy', 'Bolts, crossbow (10)'), ('Crossbow, light', 'Bolts, crossbow (10)'),
                 ('Sling', 'Bullets, sling (10)'), ('Longbow', 'Arrows (20)'),
                 ('Longbow, composite', 'Arrows (20)'), ('Shortbow', 'Arrows (20)'),
                 ('Shortbow, composite', 'Arrows (20)'), ('Crossbow, hand', 'Bolts (10)'),
                 ('Crossbow, repeating heavy', 'Bolts (5)'), ('Crossbow, repeating light', 'Bolts (5)')):
        for row in OUT.tables['item']:
            if row['ID'] == ITEM_ID[w]:
                row['ID_MUN'] = ammo[a]


NATURAL = [
    (100, 'Arma Improvisada', 'd4', 'Concussão', []),
    # (fixed id, name, die for a Medium creature, damage type, english attack words)
    (455, 'Garra', 'd4', 'Corte', ['claw']),
    (456, 'Garras', 'd4', 'Corte', ['claws', 'talons', 'foreclaws', 'spinning blades']),
    (459, 'Mordida', 'd6', 'Perfuração', ['bite', 'snakes']),
    (356, 'Chifres', 'd8', 'Perfuração', ['gore', 'horns', 'horn', 'head spike']),
    (366, 'Pancada', 'd6', 'Concussão', ['slam']),
    (364, 'Pancadas', 'd6', 'Concussão', ['slams']),
    (348, 'Cauda', 'd6', 'Concussão', ['tail slap', 'tail', 'tail sweep', 'tail slam', 'tail blades']),
    (347, 'Cascos', 'd6', 'Concussão', ['hooves']),
    (394, 'Casco', 'd6', 'Concussão', ['hoof']),
    (None, 'Ferrão', 'd4', 'Perfuração', ['sting', 'quills', 'spikes']),
    (None, 'Tentáculo', 'd6', 'Concussão', ['tentacle', 'tentacles', 'tendril', 'tendrils', 'arms']),
    (None, 'Pinça', 'd6', 'Concussão', ['pincer', 'pincers']),
    (None, 'Asa', 'd6', 'Concussão', ['wing', 'wings', 'wing buffet', 'wing buffets']),
    (None, 'Pancada com as Garras', 'd6', 'Corte', ['rake', 'rakes']),
    (None, 'Pisão', 'd6', 'Concussão', ['stamp', 'trample']),
    (None, 'Toque', 'd6', 'Concussão', ['touch', 'touches', 'incorporeal touch', 'tongue']),
    (None, 'Trombada', 'd6', 'Concussão', ['butt', 'head butt', 'ram']),
    # A swarm's damage is its own (by hit dice), so the item has none.
    (1802, 'Enxame', None, None, ['swarm']),
]
NATURAL_ID = {}


def natural_attacks(ids):
    # A ranged touch attack (rays and similar) is listed as an attack of its own.
    ids.take(391)
    OUT.add('item', dict(ID=391, ITEM='Toque à Distância', BUSCA=busca('Toque à Distância'),
                         CLASSIFICACAO='Ataque Natural', VALOR=0.0, PESO=0.0, TAMANHO='Natural', BASE='TD',
                         DECISIVO=2, MARGEM=20, ID_FON=1, X=0, MUNDANO=1, MAGICO=0, ESPACO='Off'))
    for fixed, name, die, kind, words in NATURAL:
        iid = ids.take(fixed)
        for w in words:
            NATURAL_ID[w] = iid
        OUT.add('item', dict(ID=iid, ITEM=name, BUSCA=busca(name), CLASSIFICACAO='Ataque Natural',
                             VALOR=0.0, PESO=0.0, TAMANHO='Natural', BASE='CC', CATEGORIA='Leve',
                             QTDD='1', DANO=die, DECISIVO=2, MARGEM=20, TIPO=kind, ID_FON=1, X=0,
                             MUNDANO=1, MAGICO=0, ESPACO='Off'))


# Metamagic rods: maximising every die and raising the total by half are read by id.
METAMAGIC_ROD = {
    'Maximize/Lesser': (1504, 'Maximizar', ' Menor'), 'Maximize': (1505, 'Maximizar', ''),
    'Maximize/Greater': (1506, 'Maximizar', ' Maior'),
    'Empower/Lesser': (1507, 'Potencializar', ' Menor'), 'Empower': (1508, 'Potencializar', ''),
    'Empower/Greater': (1509, 'Potencializar', ' Maior'),
    'Enlarge/Lesser': (None, 'Ampliar', ' Menor'), 'Enlarge': (None, 'Ampliar', ''),
    'Enlarge/Greater': (None, 'Ampliar', ' Maior'), 'Extend/Lesser': (None, 'Estender', ' Menor'),
    'Extend': (None, 'Estender', ''), 'Extend/Greater': (None, 'Estender', ' Maior'),
    'Silent/Lesser': (None, 'Silenciar', ' Menor'), 'Silent': (None, 'Silenciar', ''),
    'Silent/Greater': (None, 'Silenciar', ' Maior'), 'Quicken/Lesser': (None, 'Acelerar', ' Menor'),
    'Quicken': (None, 'Acelerar', ''), 'Quicken/Greater': (None, 'Acelerar', ' Maior'),
}
SLOT = {'Amulet': 'Pescoço', 'Belt': 'Cintura', 'Cape': 'Ombros', 'Headgear': 'Cabeça',
        'Bracer': 'Pulsos', 'Eyegear': 'Olhos', 'Boot': 'Pés', 'Robe': 'Corpo', 'Glove': 'Mãos',
        'Ring': 'Dedo'}


# The energy or material after a spell's name in a potion or scroll name.
VARIANT_PT = {'acid': 'Ácido', 'cold': 'Frio', 'electricity': 'Eletricidade', 'fire': 'Fogo', 'sonic': 'Sônico',
              'magic': 'magia'}
# Misspelt spell names in the item list.
SPELL_TYPOS = {'Disceern Lies': 'Discern Lies'}


def spell_pt(name, spell_names):
    """Portuguese name of a spell written as "Dispel Magic/Greater", "Dispel Magic, Greater",
    in any case ("Magic Circle against Evil"), or with a variant ("Resist Energy 10/Acid")."""
    low = {k.lower(): v for k, v in spell_names.items()}
    name = SPELL_TYPOS.get(name, name)
    cands = [name, name.replace('/', ', ', 1)]
    m = re.match(r'^(Greater|Lesser|Mass) (.+)$', name)
    if m:
        cands.append(f'{m.group(2)}, {m.group(1)}')
    for cand in cands:
        if cand.lower() in low:
            return low[cand.lower()]
    m = re.match(r'^(.+?)(?: (\d+))?/(\w+)$', name)
    if m and m.group(1).lower() in low and m.group(3).lower() in VARIANT_PT:
        return low[m.group(1).lower()] + (' ' + m.group(2) if m.group(2) else '') + '/' + VARIANT_PT[m.group(3).lower()]
    raise SystemExit(f'spell without a Portuguese name: "{name}"')


def pcgen_fields(line):
    cells = [c for c in line.rstrip('\n').split('\t') if c.strip()]
    fields = {}
    for c in cells[1:]:
        if ':' in c:
            k, v = c.split(':', 1)
            fields.setdefault(k.strip(), v.strip())
    return cells[0].strip(), fields


def magic_items(srd, ids, spell_names):
    """Potions, scrolls, wands, rings, rods, staffs and wondrous items with their prices."""
    tr = pt_map('magic_items.tsv')
    base = os.path.join(srd, 'pcgen-rsrd', 'rsrd', 'basics')
    lines = [l for l in open(os.path.join(base, 'rsrd_equip_magic_items.lst'), encoding='utf-8', errors='replace')
             if l.strip() and not l.startswith(('#', 'SOURCELONG'))]
    lines += [l for l in open(os.path.join(base, 'rsrd_equip_arms_and_armor.lst'), encoding='utf-8',
                              errors='replace') if l.startswith('Luck Blade')]
    seen = set()
    for line in lines:
        eng, f = pcgen_fields(line)
        if eng in seen or '.MOD' in eng or 'TYPE' not in f:
            continue
        # Parts of other items (the patches of a robe, the spheres of a necklace) and the
        # container copies of an item are not items of their own.
        if not f['TYPE'].startswith('Magic') or f.get('SPROP', '').startswith('for ') or re.search(r' \d$', eng):
            continue
        seen.add(eng)
        types = f['TYPE'].split('.')
        spell = re.search(r'SPELLNAME\[([^\]]+)\]SPELLLEVEL\[(\d+)\]CASTERLEVEL\[(\d+)\]', f.get('EQMOD', ''))
        cost = float(f['COST']) if re.match(r'^[\d.]+$', f.get('COST', '')) else None
        fixed = None
        m = re.match(r'^(Potion|Oil|Scroll|Wand) \((.+)\)$', eng)
        if m:
            kind, inner = m.groups()
            marker = ''
            parts = inner.split('/')
            lvl = [p for p in parts if re.match(r'^Lvl \d+$', p)]
            parts = [p for p in parts if not re.match(r'^Lvl \d+$', p)]
            if lvl:
                marker = f' ({lvl[0][4:]}º nível)'
            if parts[-1] in ('Arcane', 'Divine'):
                marker = (' (Arcano)' if parts[-1] == 'Arcane' else ' (Divino)') + marker
                parts = parts[:-1]
            lv = re.match(r'^(\d+)\w\w level caster$', parts[-1])
            if lv:
                marker = f' (NC {lv.group(1)})' + marker
                parts = parts[:-1]
            if parts[-1].startswith('heightened to '):
                hl = re.match(r'heightened to (\d)', parts[-1])
                marker = f' (elevada ao {hl.group(1)}º nível)' + marker if hl else marker
                parts = parts[:-1]
            inner = '/'.join(parts)
            if inner.startswith('Oil of '):
                kind, inner = 'Oil', inner[7:]
            plus = re.search(r' (\+\d)$', inner)
            if plus:
                inner = inner[:plus.start()]
                marker = ' ' + plus.group(1) + marker
            nome = {'Potion': 'Poção de ', 'Oil': 'Óleo de ', 'Scroll': 'Pergaminho de ',
                    'Wand': 'Varinha de '}[kind] + spell_pt(inner, spell_names) + marker
            if cost is None and spell:
                sl, cl = int(spell.group(2)), int(spell.group(3))
                unit = {'Scroll': 25, 'Wand': 750, 'Potion': 50, 'Oil': 50}[kind]
                cost = unit * (sl if sl else 0.5) * cl
        elif eng.startswith('Rod (') and eng[5:-1] in METAMAGIC_ROD:
            fixed, verb, grade = METAMAGIC_ROD[eng[5:-1]]
            nome = f'Bastão Metamágico de {verb}{grade}'
        elif eng in tr:
            fixed, nome = tr[eng]
        else:
            m = re.match(r'^(.*?)( \+\d+)?$', eng)
            key, plus = m.group(1), m.group(2) or ''
            fixed, nome = tr.get(eng, tr.get(key, (None, None)))
            nome = (nome + (plus if eng not in tr else '')) if nome else eng
        if 'Potion' in types or 'Oil' in eng:
            klass, consumo, cargas = 'Poção Mágica', 1, 1
        elif 'Scroll' in types:
            klass, consumo, cargas = 'Pergaminho Mágico', 1, 1
        elif 'Wand' in types:
            klass, consumo, cargas = 'Varinha', 2, 50
        elif 'Ring' in types:
            klass, consumo, cargas = 'Anel Mágico', None, None
        elif 'Rod' in types:
            klass, consumo, cargas = 'Bastão Mágico', None, None
        elif 'Staff' in types:
            klass, consumo, cargas = 'Cajado Mágico', 2, 50
        elif 'Artifact' in types:
            klass, consumo, cargas = 'Artefato', None, None
        elif 'Weapon' in types:
            klass, consumo, cargas = 'Arma Mágica', None, None
        else:
            klass, consumo, cargas = 'Item Mágico Maravilhoso', (1 if 'Consumable' in types else None), None
        if 'Cursed' in types:
            klass = 'Amaldiçoado'
        slot = next((SLOT[t] for t in types if t in SLOT), 'Off')
        iid = ids.take(fixed)
        row = dict(ID=iid, ITEM=nome, BUSCA=busca(nome), CLASSIFICACAO=klass, VALOR=cost,
                   PESO=float(lb_to_kg(float(f['WT']))) if re.match(r'^[\d.]+$', f.get('WT', '')) else 0.0,
                   CONSUMO=consumo, CARGAS=cargas, ESPACO=slot, MUNDANO=0, ID_FON=1, X=1,
                   TAMANHO='Médio', IDENTIFICAR=nome)
        if eng.startswith('Luck Blade'):
            row.update(CLASSIFICACAO='Arma', MAGICO=2, BASE='CC', CATEGORIA='Leve', CLASSE='Comum',
                       QTDD='1', DANO='d6', MARGEM=19, DECISIVO=2, TIPO='Perfuração', SIMILAR='Espada Curta',
                       ESPACO='Off', QUEBRA='1', DUR=10, PV=10)
        OUT.add('item', row)


def materials():
    """Special materials of the SRD with their price rules: sections "ARM>", "ARML>", "ARMM>",
    "ARMD>", "ARDL>", "ARDM>", "ARDP>", "ESC>", "MUN>", "ALL>" each holding "FX,amount",
    "KGamount" (per kilogram) or "X2"."""
    rows = [
        (3, 'Ferro-Frio', 'ARM', 'ARM>X2|', 'de Ferro-Frio', None, 10, 30),
        (5, 'Mitral', 'ARD,ESC,ARM', 'ARDL>FX,1000|ARDM>FX,4000|ARDP>FX,9000|ESC>FX,1000|ALL>KG1000|',
         'de Mitral', '/2', 15, 30),
        (None, 'Adamante', 'ARM,ARD,MUN', 'ARM>FX,3000|ARDL>FX,5000|ARDM>FX,10000|ARDP>FX,15000|ESC>FX,5000|MUN>FX,60|',
         'de Adamante', None, 20, 40),
        (None, 'Madeira Negra', 'ARM,ESC', 'ALL>KG20|', 'de Madeira Negra', '/2', 5, 10),
        (None, 'Couro de Dragão', 'ARD,ESC', 'ARD>X2|ESC>X2|', 'de Couro de Dragão', None, 10, 10),
        (None, 'Prata Alquímica', 'ARM,MUN', 'ARML>FX,20|ARMM>FX,90|ARMD>FX,180|MUN>FX,2|', 'de Prata', None, 8, 10),
    ]
    ids = Ids('materiais')
    for fixed, nome, equip, preco, renomear, peso, dur, pv in rows:
        OUT.add('materiais', dict(ID=ids.take(fixed), NOME=nome, BUSCA=busca(nome), EQUIPAMENTO=equip, PRECO=preco,
                                  RENOMEAR=renomear, PESO=peso, DUR=dur, PV=pv, ID_FON=1))


def item_abilities():
    ids = Ids('habilidades')
    for ident, nome, tipo, bonus, custo, renomear in read_tsv('abilities.tsv', 6):
        OUT.add('habilidades', dict(ID=ids.take(int(ident) if ident else None), HABILIDADE=nome,
                                    BUSCA=busca(nome), TIPO=tipo, BONUS=int(bonus) if bonus else None,
                                    CUSTO=float(custo) if custo else None, RENOMEAR=renomear, ID_FON=1))


# Spells ---------------------------------------------------------------------------------

SCHOOLS = [(1, 'Abjuração', 'Abjuration'), (2, 'Adivinhação', 'Divination'),
           (3, 'Conjuração', 'Conjuration'), (4, 'Encantamento', 'Enchantment'),
           (5, 'Evocação', 'Evocation'), (6, 'Ilusão', 'Illusion'),
           (7, 'Necromancia', 'Necromancy'), (8, 'Transmutação', 'Transmutation'),
           (9, 'Universal', 'Universal'),
           (20, 'Clarividência', 'Clairsentience'), (21, 'Metacriatividade', 'Metacreativity'),
           (22, 'Psicocinese', 'Psychokinesis'), (23, 'Psicometabolismo', 'Psychometabolism'),
           (24, 'Psicoportação', 'Psychoportation'), (25, 'Telepatia', 'Telepathy')]
SCHOOL_ID = {eng: i for i, _, eng in SCHOOLS}
SPELL_CLASS = {'Sorcerer/Wizard': 'Sorcerer', 'Sor/Wiz': 'Sorcerer', 'Bard': 'Bard', 'Cleric': 'Cleric',
               'Clr': 'Cleric', 'Druid': 'Druid', 'Drd': 'Druid', 'Paladin': 'Paladin', 'Pal': 'Paladin',
               'Ranger': 'Ranger', 'Rgr': 'Ranger', 'Brd': 'Bard', 'Adept': 'Adept',
               'Assassin': 'Assassin', 'Blackguard': 'Blackguard', 'Psion/Wilder': 'Psion',
               'Psion': 'Psion', 'Wilder': 'Wilder', 'Psychic Warrior': 'Psychic Warrior',
               'Psychic warrior': 'Psychic Warrior'}


def schools():
    for i, nome, eng in SCHOOLS:
        OUT.add('escola', dict(ID=i, ESCOLA=nome, BUSCA=busca(nome),
                               TIPO='Disciplina Psiônica' if i >= 20 else 'Escola de Magia', ID_FON=1))


def word_by_prefix(text, words):
    """The Portuguese word of the first English prefix the text starts with, or None."""
    t = (plain(text) or '').lower()
    return next((pt for en, pt in words if t.startswith(en)), None)


SAVE_WORDS = (('fortitude', 'Fort'), ('reflex', 'Ref'), ('will', 'Von'))


def save_word(text):
    return word_by_prefix(text, SAVE_WORDS)


ENERGY_PT = {'fire': 'fogo', 'cold': 'frio', 'acid': 'ácido', 'electricity': 'eletricidade', 'sonic': 'sônico',
             'force': 'energia', 'negative': 'energia negativa', 'positive': 'energia positiva'}


def damage(description):
    """Damage or healing that grows with the caster level, in the form the spell description
    computes: FIXO + NUM x (caster level / NIV), capped by MAX; "$" in the text is the value."""
    d = plain(description) or ''
    m = re.search(r'(\d+)d(\d+) points? of ([a-z]+ )?damage per (?:caster )?level \(maximum (\d+)d\d+\)', d)
    if m and re.search(r'\d+d\d+ points? of', d[:m.start()]):
        m = None  # the scaling damage belongs to a special case, not to the spell's main effect
    if m:
        kind = (m.group(3) or '').strip()
        text = f'$d{m.group(2)} de dano' + (f' de {ENERGY_PT[kind]}' if kind in ENERGY_PT else '')
        return dict(DANO_DESC=text, DANO_NUM=m.group(1), DANO_NIV='1', DANO_MAX=int(m.group(4)))
    m = re.search(r'(\d+)d(\d+) points? of damage \+1 point per caster level \(maximum \+(\d+)\)', d)
    if m:
        return dict(DANO_DESC=f'{m.group(1)}d{m.group(2)}+$', DANO_NUM='1', DANO_NIV='1', DANO_MAX=int(m.group(3)))
    return {}


# Material components and foci in Portuguese, by their English text; summaries by spell name.
COMPONENTS = dict(read_tsv('componentes.tsv', 2))
SUMMARIES = dict(read_tsv('spell_summaries.tsv', 2))


def xp_cost(r):
    """The XP a spell or power costs; by a table ("See tables above") or an epic spell's burnt
    XP, the least it can cost, as for a cost with a minimum."""
    xp = to_int(r['xp_cost']) if null(r['xp_cost']) else None
    if xp is None:
        amounts = [int(a.replace(',', '')) for a in re.findall(r'(\d+(?:,\d{3})*) XP\b', ' '.join(
            str(v) for v in dict(r).values() if v))]
        xp = min(amounts) if amounts else None
    return xp


def spell_row(r, sid, nome, eng):
    """The catalogue row of a spell of the MS SQL conversion."""
    # "M/DF": a material component for arcane casters, a divine focus for divine ones, so
    # both are recorded; "V (Brd only)" is still a verbal component.
    comps = [re.match(r'[A-Z]*', alt.strip()).group(0)
             for c in (plain(r['components']) or '').split(',') for alt in c.split('/')]
    school = SCHOOL_ID.get((plain(r['school']) or '').split(' ')[0])
    xp = xp_cost(r) if 'XP' in comps else (to_int(r['xp_cost']) if null(r['xp_cost']) else None)
    mat = plain(r['material_components'])
    cost = None
    if mat:
        m = re.search(r'([\d,]+) gp', mat)
        cost = m.group(1).replace(',', '') if m else None
    row = dict(ID=sid, MAGIA=nome, BUSCA=busca(nome), ID_ESC=school or 0,
               TESTE=save_word(r['saving_throw']), EFEITO=plain(r['saving_throw']),
               RM=('Sim' if (plain(r['spell_resistance']) or '').lower().startswith('yes') else 'Não')
               if null(r['spell_resistance']) else None,
               FORMULACAO=spell_fields.casting_time(plain(r['casting_time'])),
               COMP_V='1' if 'V' in comps else None, COMP_G='1' if 'S' in comps else None,
               COMP_M='1' if 'M' in comps else None, COMP_F='1' if 'F' in comps else None,
               COMP_FD='1' if 'DF' in comps else None, COMP_XP=xp,
               ALCANCE=spell_fields.range_pt(plain(r['range'])),
               RESUMO=SUMMARIES.get(eng) or plain(r['short_description']),
               DESCRICAO=text_of_html(r['full_text'], spell=True), ID_FON=1,
               ELEMENTO_TIPO=spell_fields.descriptors_pt(plain(r['subschool']), plain(r['descriptor'])),
               MATERIAL=COMPONENTS.get(mat, mat), FOCO=COMPONENTS.get(plain(r['focus']), plain(r['focus'])),
               CUSTO_PO=cost)
    row.update(spell_fields.area_pt(plain(r['area']) or plain(r['target']) or plain(r['effect'])))
    row.update(spell_fields.duration_pt(plain(r['duration'])))
    row.update(damage(r['description']))
    return row


def spells(db):
    tr = pt_map('spells.tsv')
    tr_powers = pt_map('powers.tsv')
    ids = Ids('magias')
    spell_id = {}
    rows = list(db.execute('select * from spell order by id'))
    # A spell printed first in the domain chapter, for that domain alone and with other casting
    # fields, keeps that id but takes the fields of the spell chapters ("Rage"); the domain's
    # own version gets a row of its own after every spell and power, so no id moves.
    core = {plain(r['name']): r for r in rows if (plain(r['reference']) or '').startswith('SRD 3.5 Spells')}
    domain_versions = []

    def on_class_list(r):
        return any(re.sub(r'\s*\d+\s*$', '', p.strip()) in SPELL_CLASS for p in (plain(r['level']) or '').split(','))

    for r in rows:
        eng = plain(r['name'])
        if eng in spell_id:
            continue
        if not on_class_list(r) and eng in core and core[eng] is not r:
            domain_versions.append(r)
            r = core[eng]
        fixed, nome = tr.get(eng, (None, eng))
        sid = ids.take(fixed)
        spell_id[eng] = sid
        OUT.add('magias', spell_row(r, sid, nome, eng))
    powers = list(db.execute('select * from power order by id'))
    for r in powers:
        eng = plain(r['name'])
        if eng in spell_id:
            continue
        fixed, nome = tr_powers.get(eng, (None, eng))
        sid = ids.take(fixed)
        spell_id[eng] = sid
        row = dict(ID=sid, MAGIA=nome, BUSCA=busca(nome),
                   ID_ESC=SCHOOL_ID.get((plain(r['discipline']) or '').split(' ')[0], 0),
                   TESTE=save_word(r['saving_throw']), EFEITO=plain(r['saving_throw']),
                   RM=('Sim' if (plain(r['power_resistance']) or '').lower().startswith('yes') else 'Não')
                   if null(r['power_resistance']) else None,
                   FORMULACAO=spell_fields.casting_time(plain(r['manifesting_time'])),
                   ALCANCE=spell_fields.range_pt(plain(r['range'])),
                   RESUMO=SUMMARIES.get(eng) or plain(r['short_description']),
                   DESCRICAO=text_of_html(r['full_text'], spell=True),
                   ID_FON=1, ELEMENTO_TIPO=spell_fields.descriptors_pt(plain(r['descriptor'])),
                   FILTRO='Psiônico',
                   COMP_XP=xp_cost(r) if null(r['xp_cost']) or 'XP' in (plain(r['power_points']) or '') else None)
        row.update(spell_fields.area_pt(plain(r['area']) or plain(r['target']) or plain(r['effect'])))
        row.update(spell_fields.duration_pt(plain(r['duration'])))
        OUT.add('magias', row)
    for r in domain_versions:
        eng = plain(r['name'])
        sid = ids.take()
        domain = re.sub(r'\s*\d+\s*$', '', (plain(r['level']) or '').split(',')[0]).strip()
        DOMAIN_VERSION[(domain, eng.lower())] = sid
        nome = f"{tr.get(eng, (None, eng))[1]} ({DOMAIN_PT.get(domain, domain)})"
        OUT.add('magias', spell_row(r, sid, nome, None))
    # Spell lists of classes.
    for r in rows + powers:
        sid = spell_id[plain(r['name'])]
        for part in (plain(r['level']) or '').split(','):
            m = re.match(r'^\s*(.+?)\s+(\d)\s*$', part)
            if not m:
                continue
            who, lvl = m.group(1).strip(), int(m.group(2))
            cls = {k.lower(): v for k, v in SPELL_CLASS.items()}.get(who.lower())
            if cls:
                lists = [CLASS_ID[cls]]
                if who.lower() == 'psion/wilder':
                    lists = [CLASS_ID['Psion'], CLASS_ID['Wilder']]
                for cl in lists:
                    OUT.add('magias_cla', dict(ID_MAG=sid, ID_CLA=cl, ID_DOM=None, NIVEL=lvl))
    # Classes whose list is given with the class itself (adept, assassin, blackguard).
    by_lower = {k.lower(): v for k, v in spell_id.items()}
    have = {(r['ID_MAG'], r['ID_CLA']) for r in OUT.tables.get('magias_cla', [])}
    for r in db.execute("select name, spell_list_1, spell_list_2, spell_list_3, spell_list_4, spell_list_5 "
                        "from class where spell_list_1 <> 'Null'"):
        cid = CLASS_ID[r['name']]
        for lvl in range(1, 6):
            for name in (plain(r[f'spell_list_{lvl}']) or '').split(','):
                name = name.strip().lower()
                if not name:
                    continue
                m = re.match(r'^(greater|lesser|mass) (.+)$', name)
                sid = by_lower.get(name) or (by_lower.get(f'{m.group(2)}, {m.group(1)}') if m else None)
                if sid is None:
                    raise SystemExit(f'{r["name"]}: unknown spell "{name}"')
                if (sid, cid) not in have:
                    have.add((sid, cid))
                    OUT.add('magias_cla', dict(ID_MAG=sid, ID_CLA=cid, ID_DOM=None, NIVEL=lvl))
    return spell_id


def wizard_only_spells(db, spell_id):
    """The wizard casts from the shared sorcerer and wizard list, so a spell of the wizard alone
    goes there (after every other list row, so none of them moves)."""
    have = {(r['ID_MAG'], r['ID_CLA']) for r in OUT.tables.get('magias_cla', [])}
    for r in db.execute('select name, level from spell order by id'):
        sid = spell_id[plain(r['name'])]
        for part in (plain(r['level']) or '').split(','):
            m = re.match(r'^\s*Wizard\s+(\d)\s*$', part)
            if m and (sid, CLASS_ID['Sorcerer']) not in have:
                have.add((sid, CLASS_ID['Sorcerer']))
                OUT.add('magias_cla', dict(ID_MAG=sid, ID_CLA=CLASS_ID['Sorcerer'], ID_DOM=None, NIVEL=int(m.group(1))))


DOMAIN_ID = {}
DOMAIN_VERSION = {}     # (domain, english spell name in lower case) -> id of the domain's own version
DOMAIN_PT = {'Madness': 'Loucura'}


def domain_spell(name, spell_id):
    """The id of a spell as a domain list writes it: "mass heal" for "Heal, Mass", "blindness"
    for "Blindness/Deafness", notes in brackets ("summon monster V (only summons 1d3 shadows)")."""
    by_lower = {k.lower(): v for k, v in spell_id.items()}
    name = re.sub(r'\([^)]*\)', '', re.sub(r'\*+$', '', name)).strip().lower()
    m = re.match(r'^(greater|lesser|mass) (.+)$', name)
    for cand in (name, f'{m.group(2)}, {m.group(1)}' if m else None):
        if cand and cand in by_lower:
            return by_lower[cand]
    halves = [v for k, v in by_lower.items() if name in k.split('/')]
    return halves[0] if len(halves) == 1 else None


def domains(db, spell_id):
    ids = Ids('dominio')
    tr = pt_map('domains.tsv') if os.path.exists(os.path.join(PT, 'domains.tsv')) else {}
    for r in db.execute('select * from domain order by name'):
        eng = r['name']
        fixed, nome = tr.get(eng, (None, eng))
        did = ids.take(fixed)
        DOMAIN_ID[eng] = did
        OUT.add('dominio', dict(ID=did, DOMINIO=nome, BUSCA=busca(nome), ID_FON=1,
                                DESCRICAO=text_of_html(r['full_text'])))
        for n in range(1, 10):
            name = plain(r[f'spell_{n}'])
            if not name:
                continue
            sid = DOMAIN_VERSION.get((eng, name.strip().lower())) or domain_spell(name, spell_id)
            if sid is not None:
                OUT.add('magias_cla', dict(ID_MAG=sid, ID_CLA=None, ID_DOM=did, NIVEL=n))


# Creatures -------------------------------------------------------------------------------

TYPES = [
    # (id, name, english, hit die, BAB twentieths, good Fort, Ref, Will, skill points)
    (1, 'Aberração', 'Aberration', 'd8', 15, 0, 0, 1, 2),
    (2, 'Animal', 'Animal', 'd8', 15, 1, 1, 0, 2),
    (3, 'Besta Mágica', 'Magical Beast', 'd10', 20, 1, 1, 0, 2),
    (4, 'Constructo', 'Construct', 'd10', 15, 0, 0, 0, 2),
    (5, 'Dragão', 'Dragon', 'd12', 20, 1, 1, 1, 6),
    (6, 'Elemental', 'Elemental', 'd8', 15, 0, 0, 0, 2),
    (7, 'Extra-Planar', 'Outsider', 'd8', 20, 1, 1, 1, 8),
    (8, 'Fada', 'Fey', 'd6', 10, 0, 1, 1, 6),
    (9, 'Gigante', 'Giant', 'd8', 15, 1, 0, 0, 2),
    (10, 'Humanóide', 'Humanoid', 'd8', 15, 0, 1, 0, 2),
    (11, 'Humanóide Monstruoso', 'Monstrous Humanoid', 'd8', 20, 0, 1, 1, 2),
    (12, 'Inseto', 'Vermin', 'd8', 15, 1, 0, 0, 2),
    (13, 'Limo', 'Ooze', 'd10', 15, 0, 0, 0, 2),
    (14, 'Morto-Vivo', 'Undead', 'd12', 10, 0, 0, 1, 4),
    (15, 'Planta', 'Plant', 'd8', 15, 1, 0, 0, 2),
]
TYPE_PT = {t[2]: t[1] for t in TYPES}
RACE_CLASS = {}
SUBTYPE_PT = {'Dwarf': 'Anão', 'Cold': 'Frio', 'Shapechanger': 'Metamorfo', 'Lawful': 'Leal',
              'Incorporeal': 'Incorpóreo', 'Archon': 'Arconte', 'Gnoll': 'Gnoll', 'Evil': 'Mau',
              'Goblinoid': 'Goblinoide', 'Gnome': 'Gnomo', 'Swarm': 'Enxame', 'Reptilian': 'Réptil',
              'Water': 'Água', 'Good': 'Bom', 'Maenad': 'Maenad', 'Human': 'Humano', 'Xeph': 'Xeph',
              'Orc': 'Orc', 'Earth': 'Terra', 'Native': 'Nativo', 'Elf': 'Elfo', 'Halfling': 'Halfling',
              'Chaotic': 'Caótico', 'Aquatic': 'Aquático', 'Air': 'Ar', 'Angel': 'Anjo',
              'Psionic': 'Psiônico', 'Fire': 'Fogo', 'Extraplanar': 'Extraplanar',
              'Augmented Magical Beast': 'Besta Mágica Aumentada'}


def creature_types(class_ids):
    for i, nome, eng, dv, bba, f, r, w, prc in TYPES:
        OUT.add('tipo', dict(ID=i, NOME=nome, DV=dv, BBA=bba, FORT=12 if f else 6, REF=12 if r else 6,
                             VON=12 if w else 6, PRC=prc, BUSCA=busca(nome),
                             ARM_LEV='sim' if eng in ('Humanoid', 'Monstrous Humanoid', 'Giant') else None))
        # The racial hit dice of each creature type, as a "Raça" pseudo-class.
        cid = class_ids.take()
        RACE_CLASS[eng] = cid
        OUT.add('classe', dict(ID=cid, CLASSE=f'{nome} (Raça)', ABREV=nome[:3], TIPO='Raça', DV=dv, BBA=bba,
                               FORT='12' if f else '6', REFL='12' if r else '6', VONT='12' if w else '6',
                               PRC_NIV=prc, ID_FON=1, BUSCA=busca(f'{nome} (Raça)')))


def split_top(text, sep=','):
    out, depth, cur = [], 0, ''
    for ch in text:
        if ch == '(':
            depth += 1
        elif ch == ')':
            depth -= 1
        if ch == sep and depth == 0:
            out.append(cur)
            cur = ''
        else:
            cur += ch
    out.append(cur)
    return [o.strip() for o in out if o.strip()]


def num(text):
    if text is None:
        return None
    t = text.replace('–', '-').replace('—', '-').replace('−', '-')
    m = re.search(r'-?\d+', t)
    return int(m.group(0)) if m else None


def speeds(text):
    """'30 ft. (6 squares), climb 30 ft., fly 60 ft. (good)' -> metres per mode."""
    out = {}
    t = (text or '').replace('’', "'")
    # After a top-level ";" come the base speeds out of armour and an animated object's legs,
    # or one more mode ("80 ft.; fly 240 ft."); a ";" in parentheses is a note ("can't run").
    parts = split_top(t, ';')
    t = ', '.join(parts[:1] + [p for p in parts[1:] if re.match(r'(burrow|climb|fly|swim)\b', p, re.IGNORECASE)])
    for part in split_top(t):
        # Creatures that only fly or swim write the mode capitalised ("Fly 30 ft. (perfect)").
        m = re.match(r'^(?:(burrow|climb|fly|swim)\s+)?(\d+)\s*ft\.?(?:.*?\((\w+)\))?', part.strip(), re.IGNORECASE)
        if not m:
            continue
        mode, ft, man = (m.group(1) or 'land').lower(), int(m.group(2)), m.group(3)
        col = {'land': 'DESL_TERRA', 'burrow': 'DESL_ESCAVA', 'climb': 'DESL_ESCALA',
               'fly': 'DESL_VOO', 'swim': 'DESL_NADO'}[mode]
        if col in out:
            continue
        v = ft_to_m(ft)
        out[col] = (str(v).rstrip('0').rstrip('.') if '.' in str(v) else str(v)).replace('.', ',')
        if mode == 'fly' and man:
            out['TIPO_VOO'] = {'perfect': 'Perfeita', 'good': 'Boa', 'average': 'Média',
                               'poor': 'Ruim', 'clumsy': 'Desajeitada'}.get(man.lower())
    return out


def alignment(text):
    t = (text or '').lower()
    f = 'Sempre' if t.startswith('always') else ('Geralmente' if t.startswith('usually') else
                                                   ('Frequentemente' if t.startswith('often') else None))
    law = moral = None
    if 'lawful' in t:
        law = 'Leal'
    elif 'chaotic' in t:
        law = 'Caótico'
    elif 'neutral' in t or 'any' in t:
        law = 'Neutro'
    if 'good' in t:
        moral = 'Bom'
    elif 'evil' in t:
        moral = 'Mau'
    elif 'neutral' in t:
        moral = 'Neutro'
    if t.strip().endswith('neutral') and law is None:
        law = 'Neutro'
    return f, law, moral


# Armour named in stat blocks ("+3 hide armor") -> item id, filled from the equipment rows.
ARMOR_ALIAS = {}
ARMOR_WORDS = {'light shield': 'Shield, light wooden', 'heavy shield': 'Shield, heavy wooden',
               'light wooden shield': 'Shield, light wooden', 'heavy steel shield': 'Shield, heavy steel',
               'buckler': 'Buckler', 'studded leather': 'Studded leather', 'studded leather armor': 'Studded leather',
               'chain shirt': 'Chain shirt', 'scale mail': 'Scale mail', 'hide armor': 'Hide', 'hide': 'Hide',
               'leather armor': 'Leather', 'leather': 'Leather', 'half-plate armor': 'Half-plate',
               'full plate armor': 'Full plate', 'chainmail': 'Chainmail', 'breastplate': 'Breastplate',
               'banded mail': 'Banded mail', 'chain shirt barding': 'Chain shirt', 'plate barding': 'Full plate',
               'mithral chain shirt': 'Chain shirt'}


ATTACK_WORDS = sorted([w for _, _, _, _, ws in NATURAL for w in ws], key=len, reverse=True)


SIZE_WORDS = r'(?:fine|diminutive|tiny|small|medium|large|huge|gargantuan|colossal)'


def balanced(text, i):
    """The text inside the parentheses opening at text[i], and the index after them."""
    depth = 0
    for j in range(i, len(text)):
        depth += {'(': 1, ')': -1}.get(text[j], 0)
        if depth == 0:
            return text[i + 1:j], j + 1
    return text[i + 1:], len(text)


def weapon_of(name):
    """(item id, enhancement) of a manufactured weapon named in a stat block ("Gargantuan +3
    adamantine warhammer", "+6 keen longsword of binding")."""
    low = name.lower().strip()
    magic = re.search(r'(?:^|\s)\+(\d+)\s', ' ' + low + ' ')
    core = re.sub(r'^(?:' + SIZE_WORDS + r'\s+)?(?:masterwork\s+|mwk\s+|\+\d+\s+)*', '', low)
    core = {'staff': 'quarterstaff'}.get(core, core)
    iid = WEAPON_ALIAS.get(low) or WEAPON_ALIAS.get(core) or WEAPON_ALIAS.get(core.rstrip('s'))
    if iid is None:
        # Special abilities and materials before the weapon, "of ..." after it: the longest
        # weapon name the words contain.
        for k in sorted(WEAPON_ALIAS, key=len, reverse=True):
            if len(k) > 3 and re.search(r'(?<![\w-])' + re.escape(k) + r's?(?![\w-])', core):
                iid = WEAPON_ALIAS[k]
                break
    if magic and iid:
        return iid, int(magic.group(1))
    # A masterwork weapon's +1 on attacks: the builder reads 'OP'.
    return iid, ('OP' if iid and re.search(r'(?:^|\s)(?:masterwork|mwk)\s', ' ' + low + ' ') else None)


# Natural attacks of true dragons by size: (attack word, count, damage, Strength multiplier).
DRAGON_ATTACKS = {
    'Tiny': [('bite', 1, '1d4', 1.0), ('claws', 2, '1d3', 0.5)],
    'Small': [('bite', 1, '1d6', 1.0), ('claws', 2, '1d4', 0.5)],
    'Medium': [('bite', 1, '1d8', 1.0), ('claws', 2, '1d6', 0.5), ('wings', 2, '1d4', 0.5)],
    'Large': [('bite', 1, '2d6', 1.0), ('claws', 2, '1d8', 0.5), ('wings', 2, '1d6', 0.5), ('tail slap', 1, '1d8', 1.5)],
    'Huge': [('bite', 1, '2d8', 1.0), ('claws', 2, '2d6', 0.5), ('wings', 2, '1d8', 0.5), ('tail slap', 1, '2d6', 1.5)],
    'Gargantuan': [('bite', 1, '4d6', 1.0), ('claws', 2, '2d8', 0.5), ('wings', 2, '2d6', 0.5), ('tail slap', 1, '2d8', 1.5)],
    'Colossal': [('bite', 1, '4d8', 1.0), ('claws', 2, '4d6', 0.5), ('wings', 2, '2d8', 0.5), ('tail slap', 1, '4d6', 1.5)],
}
# Damage some epic stat blocks leave out, from the same creatures' race files.
DICE_GAPS = {'Devastation Scorpion': {'claws': '10d10', 'sting': '8d10'}, 'Devastation Beetle': {'bite': '25d10'},
             'Three-Headed Sirrush': {'claws': '3d6', 'bites': '4d6'}}


# What an attack does besides its damage ("plus poison", "plus 1d6 fire").
RIDER_PT = [
    ('(+1d6 on critical hit)', '(+1d6 em sucesso decisivo)'), ('(+1d6 on a critical hit)', '(+1d6 em sucesso decisivo)'),
    ('(plus 1d6 on critical)', '(+1d6 em sucesso decisivo)'), ('(+2d6 on critical hit)', '(+2d6 em sucesso decisivo)'),
    ('disintegrating touch (Fort DC 38)', 'toque desintegrador (Fort CD 38)'), ('antenna 0', '0'),
    ('negative level damage', 'nível negativo'), ('Wisdom drain', 'dreno de Sabedoria'), ('Cha drain', 'dreno de Carisma'),
    ('Constitution drain', 'dreno de Constituição'), ('Con drain', 'dreno de Constituição'),
    ('ability drain', 'dreno de habilidade'), ('energy drain', 'dreno de energia'), ('magic drain', 'dreno de magia'),
    ('positive energy', 'energia positiva'), ('mummy rot', 'podridão de múmia'), ('hunefer rot', 'podridão de hunefer'),
    ('infernal wound', 'ferimento infernal'), ('cursed wound', 'ferimento amaldiçoado'), ('blight-fire', 'fogo maldito'),
    ('blightfire', 'fogo maldito'), ('blazefire', 'fogo abrasador'), ('fire damage', 'dano de fogo'),
    ('stasis touch', 'toque da estase'), ('paralyzing touch', 'toque paralisante'), ('mind feed', 'devorar mente'),
    ('corporeal instability', 'instabilidade corpórea'), ('liquefy crystal', 'liquefazer cristal'),
    ('eat thoughts', 'devorar pensamentos'), ('+spell suck', 'mais sugar magia'), ('spell suck', 'sugar magia'),
    ('poison', 'veneno'), ('disease', 'doença'), ('paralysis', 'paralisia'), ('stun', 'atordoamento'), ('slow', 'lentidão'),
    ('slime', 'limo'), ('petrification', 'petrificação'), ('fear', 'medo'), ('binding', 'aprisionamento'),
    ('entangle', 'enredar'), ('combustion', 'combustão'), ('drag', 'arrastar'), ('attach', 'prender-se'),
    ('blindness', 'cegueira'), ('rust', 'ferrugem'), ('Str', 'dano de Força'), ('fire', 'fogo'), ('cold', 'frio'),
    ('acid', 'ácido'), ('electricity', 'eletricidade'), ('sonic', 'sônico'), ('plus', 'mais'), ('and', 'mais'),
    ('or', 'ou'),
]


def rider_pt(text):
    t = words_pt(text, RIDER_PT)
    return re.sub(r'(\d+d\d+|\d+) (fogo|frio|ácido|eletricidade|sônico)\b', r'\1 de \2', t) if t else None


def attacks(text):
    """'2 claws +7 melee (1d6+5) and bite +2 melee (1d6+2)' -> attack rows; only the
    first routine (before ' or ') is kept. The epic stat blocks write the damage before
    "melee" ("2 slams +57 (4d8+16) melee"), swarms only their damage ("Swarm (2d6)")."""
    out = []
    if not text or text.strip() in ('—', '-'):
        return out
    t = text.replace('–', '-').replace('\uf0d7', 'x').replace('×', 'x').replace('*', '')
    t = re.sub(r'([A-Za-z])([+-]\d)', r'\1 \2', t)     # "Slam+2 melee"
    t = re.sub(r'(melee|ranged),\s*\(', r'\1 (', t)   # "melee, (1d6+1)"
    # Each routine after " or " is an alternative; its first attack opens it.
    parts = []
    for alt, routine in enumerate(re.split(r'\s+or\s+(?![^()]*\))', t)):
        for k, part in enumerate(p for p in re.split(r'[,;]\s*(?![^()]*\))|\s+and\s+(?![^()]*\))', routine)
                                 if p.strip()):
            parts.append((alt if k == 0 else None, part))
    for alt, part in parts:
        part = re.sub(r'^and\s+', '', part.strip())
        sw = re.match(r'^swarm\s*\(', part, re.IGNORECASE)
        if sw:
            dmg, _ = balanced(part, sw.end() - 1)
            d = re.match(r'^(\d+)(d\d+)', dmg)
            extra = rider_pt(re.sub(r'^\d+d\d+\s*', '', dmg).strip())
            out.append(dict(QTD=1, NOME='swarm', ID_ARM=NATURAL_ID['swarm'], QTD_DADO=d.group(1) if d else None,
                            DADO=d.group(2) if d else None, MOD=0, BONUS=extra or None, ARMA=False, MAGICO=None,
                            ALT=alt))
            continue
        m = re.match(r'^(?:(\d+)\s+)?(.*?)\s*([+-]\d+)(?:/[+-]\d+)*\s*(melee|ranged)?(?:\s+touch)?(?:\s+attack)?\s*(?=\(|$)',
                     part, re.IGNORECASE)
        if not m or not (m.group(2) or '').strip():
            # "+58 claw (4d6+16) melee": the bonus before the name.
            m = re.match(r'^(?:(\d+)\s+)?()([+-]\d+)\s+([a-z][a-z -]*?)\s*(?=\(|$)', part, re.IGNORECASE)
            if not m:
                continue
            qty, _, _, name = m.groups()
        else:
            qty, name = m.group(1), m.group(2)
        rest = part[m.end():]
        dmg = ''
        if rest.startswith('('):
            dmg, after = balanced(rest, 0)
        name = re.sub(r'^\+(?=[A-Za-z])', '', name).strip()
        d = re.match(r'^(\d+)(d\d+)', dmg)
        low = name.lower().strip()
        low = re.sub(r'^(primary|secondary)\s+', '', low)
        iid = None
        for w in ATTACK_WORDS:
            if low == w or low.endswith(' ' + w) or low.endswith('-' + w) or low == w + 's':
                iid = NATURAL_ID[w]
                break
        magico = None
        if iid is None and (re.search(r'\brays?\b', low) or re.search(r'ranged\s+touch', part)):
            # A ranged touch is no manufactured weapon, whatever its name ("sonic lance").
            iid = 391
        if iid is None:
            iid, magico = weapon_of({'chains': 'spiked chain'}.get(low, low))
        if iid is None:
            # Rocks a giant throws are improvised weapons; a web or an entangling rope is
            # aimed as a ranged touch.
            thrown = re.match(r'(rocks?|boulders|thrown object)\b|(web|rope)$', low)
            if thrown:
                iid = 100 if thrown.group(1) else 391
        if iid is None and re.search(r'\btouch\b', part):
            # A touch by any other body part ("shock", "forelimbs", "strands").
            iid = 391 if re.search(r'ranged\s+touch', part) else NATURAL_ID['touch']
        mod = re.match(r'^\d+d\d+\s*([+-]\s*\d+)?', dmg)
        extra = re.sub(r'^\d+d\d+\s*([+-]\s*\d+)?\s*(/\s*\d+-20)?(/x\d)?\s*', '', dmg).strip() if mod else dmg
        # The off hand's damage after a comma is the second weapon's, not a rider.
        extra = rider_pt(re.sub(r'^,.*', '', extra).strip())
        out.append(dict(QTD=int(qty) if qty else 1, NOME=name, ID_ARM=iid,
                        QTD_DADO=d.group(1) if d else None, DADO=d.group(2) if d else None,
                        MOD=num(mod.group(1)) if mod and mod.group(1) else 0,
                        BONUS=extra or None, ARMA=iid in WEAPON_GROUP, MAGICO=magico, ALT=alt,
                        ATAQUE=num(m.group(3))))
    return out


SIZE_ATTACK = {'Fine': 8, 'Diminutive': 4, 'Tiny': 2, 'Small': 1, 'Medium': 0, 'Large': -1, 'Huge': -2,
               'Gargantuan': -4, 'Colossal': -8}


def primary_bonuses(m, row):
    """The bonuses a primary natural attack of the stat block can show (base attack, size,
    Strength, or Dexterity with Weapon Finesse or no Strength score), and the penalty of a
    secondary one (-5, -2 with Multiattack, none with Improved Multiattack)."""
    bab = re.match(r'\s*([+-]?\d+)', (m['base_attack_grapple'] or '').replace('–', '-'))
    if not bab or m['size'] not in SIZE_ATTACK:
        return None
    base = int(bab.group(1)) + SIZE_ATTACK[m['size']]
    def mod(col):
        return (row[col] - 10) // 2 if isinstance(row.get(col), int) else None
    feats = m['feats'] or ''
    out = set()
    if mod('FORCA') is not None:
        out.add(base + mod('FORCA'))
    if (mod('FORCA') is None or 'Weapon Finesse' in feats) and mod('DESTREZA') is not None:
        out.add(base + mod('DESTREZA'))
    penalty = 0 if 'Improved Multiattack' in feats else (2 if 'Multiattack' in feats else 5)
    return out, penalty


def natural_mark(a, primarias):
    """'1' or '2' for a natural attack whose printed bonus is a primary or a secondary one
    (and not both); None when the bonus tells neither."""
    if primarias is None or a['ARMA'] or a.get('ATAQUE') is None or a['ID_ARM'] == NATURAL_ID['swarm']:
        return None
    bonuses, penalty = primarias
    primary = a['ATAQUE'] in bonuses
    secondary = penalty > 0 and a['ATAQUE'] + penalty in bonuses
    if primary == secondary:
        return None
    return '1' if primary else '2'


# Feats whose benefit goes to one weapon: the row's TIPO names its item.
WEAPON_FEATS = ('Weapon Focus', 'Greater Weapon Focus', 'Epic Weapon Focus', 'Weapon Specialization',
                'Greater Weapon Specialization', 'Epic Weapon Specialization')


def focus_weapon(feat, routine):
    """The item name (as the attack rows name it) of the weapon a "Weapon Focus (greatclub)"
    names, which the builder matches against each attack's item; None when the feat names
    none, or one the creature's attack rows do not hold."""
    w = re.search(r'\(([^)]*)\)', feat)
    if not w or not w.group(1).strip():
        return None
    # The feat names the weapon in the singular; the rows may hold the plural's item
    # ("2 claws" is "Garras", not "Garra").
    # The attack named as the feat names it ("strands", "spinning blades") comes first, then
    # the item the name stands for ("longsword" for a "+1 vorpal longsword").
    held = {a['ID_ARM'] for a in routine}
    word = {'stomp': 'stamp'}.get(w.group(1).strip().lower(), w.group(1).strip().lower())
    forms = (word, {'hoof': 'hooves'}.get(word, word + 's'))
    iid = next((a['ID_ARM'] for a in routine if a['ID_ARM'] is not None and
                any(re.search(r'(?:^|\s)' + re.escape(f) + r'$', a['NOME'].lower().strip()) for f in forms)), None)
    for form in forms if iid is None else ():
        found = attacks(form + ' +0 melee')
        if found and found[0]['ID_ARM'] in held:
            iid = found[0]['ID_ARM']
            break
    if iid is None:
        return None
    return next((r['ITEM'] for r in OUT.tables.get('item', []) if r.get('ID') == iid), None)


# Feats whose bonus to a save is always on (Fortitude, Reflex, Will).
SAVE_FEATS = {'Great Fortitude': (2, 0, 0), 'Lightning Reflexes': (0, 2, 0), 'Iron Will': (0, 0, 2),
              'Epic Fortitude': (4, 0, 0), 'Epic Reflexes': (0, 4, 0), 'Epic Will': (0, 0, 4)}
SRD_SAVES = []      # (creature name, [Fort, Ref, Will] as the stat block gives them, None for none)


def creature_feats(m):
    """The stat block's feats, epic feats after the others ("Epic Toughness (x3)" once)."""
    parts = split_top(m['feats'] or '')
    for part in split_top(m['epic_feats'] or ''):
        part = re.sub(r'\s*\(x\d+\)$', '', part).strip()
        if part and part not in parts:
            parts.append(part)
    return parts


def save_figures(text):
    """'Fort +8, Ref +7, Will +6' -> [8, 7, 6]; a save the creature lacks ('—') is None.
    Conditional figures in parentheses are left out."""
    t = re.sub(r'\([^)]*\)', '', (text or '').replace('–', '-').replace('—', '-'))
    found = dict(re.findall(r'(Fort|Ref|Will)\s*([+-]\d+|-)', t))
    if len(found) < 3:
        return None
    return [None if found[k] == '-' else int(found[k]) for k in ('Fort', 'Ref', 'Will')]


def save_progressions(m, row, tinfo, figures):
    """Good (12) or poor (6) progression of each save. The type gives the usual ones; the
    stat block's figures decide where they differ (dire animals' good Will, elementals by
    element, a template creature that keeps its base creature's saves). Each figure is the
    progression for the hit dice, the ability modifier, the always-on feats, and a bonus
    shared by all three saves (a racial bonus, a Charisma bonus to saves)."""
    default = [12 if tinfo[5] else 6, 12 if tinfo[6] else 6, 12 if tinfo[7] else 6]
    if m['type'] == 'Elemental':
        # Earth and water elementals have good Fortitude, air and fire good Reflexes.
        subs = m['subtypes'] or ''
        default = [12 if re.search(r'Earth|Water', subs) else 6, 12 if re.search(r'Air|Fire', subs) else 6, 6]
    n = row.get('QTD_DV') or 0
    # Class levels and split hit dice: the figures hold more than the racial dice.
    if not figures or n < 1 or re.search(r'\d+(st|nd|rd|th)-Level', m['name']) or \
            re.search(r'd\d+\s*\+\s*\d+d\d+', m['hit_dice'] or ''):
        return default
    good, poor = 2 + n // 2, n // 3
    feats = [0, 0, 0]
    for part in creature_feats(m):
        base = re.sub(r'B$', '', re.sub(r'\s*\(.*', '', part)).strip()
        for i, b in enumerate(SAVE_FEATS.get(base, (0, 0, 0))):
            feats[i] += b
    left = []
    for i, col in enumerate(('CONSTITUICAO', 'DESTREZA', 'SABEDORIA')):
        if figures[i] is None:
            left.append(None)
            continue
        score = row.get(col)
        left.append(figures[i] - ((score - 10) // 2 if isinstance(score, int) else 0) - feats[i])
    for shared in range(0, 13):
        if all(r is None or r - shared in (good, poor) for r in left):
            return [d if r is None else (12 if r - shared == good else 6) for r, d in zip(left, default)]
    # No shared bonus explains all three (a slip in the stat block): the type's progression
    # unless the other one gives the figure exactly.
    return [d if r is None else (12 if r == good else (6 if r == poor else d)) for r, d in zip(left, default)]


def creatures(srd, monster_ids):
    """Creature rows; returns english name -> id."""
    tr = pt_map('monsters.tsv') if os.path.exists(os.path.join(PT, 'monsters.tsv')) else {}
    data = json.load(open(os.path.join(srd, 'srd35-html-monsters', 'monsters.json'), encoding='utf-8'))
    feat_pt = {e: FEAT_ID[e] for e in FEAT_ID}
    seen = {}
    for m in data:
        eng = m['name']
        if eng in seen:
            continue
        fixed, nome = tr.get(eng, (None, None))
        nome = nome or monster_pattern(eng, tr)
        mid = monster_ids.take(fixed)
        seen[eng] = mid
        hd = re.match(r'^\s*(?:HD\s+)?(\d+)(d\d+)', m['hit_dice'] or '')
        # Fractional hit dice (1/4 d8, 1/2 d8) count as one die.
        hd_half = re.match(r'^\s*(\d/\d)\s*(d\d+)', m['hit_dice'] or '')
        ab = dict(re.findall(r'(Str|Dex|Con|Int|Wis|Cha)\s+([\d—–-]+)', m['abilities'] or ''))
        row = dict(ID=mid, MONSTRO=nome, BUSCA=busca(nome), TIPO=TYPE_PT.get(m['type'], m['type']),
                   TAMANHO=SIZE_EN.get(m['size']), ID_FON=1,
                   DV=hd.group(2) if hd else (hd_half.group(2) if hd_half else None),
                   QTD_DV=int(hd.group(1)) if hd else (1 if hd_half else None))
        subs = [SUBTYPE_PT.get(s.strip(), s.strip()) for s in (m['subtypes'] or '').split(',') if s.strip()]
        row['SUBTIPO'] = ', '.join(subs) or None
        for k, col in ABILITY.items():
            v = ab.get(k)
            if v is None or not re.match(r'\d', v):
                row[col] = None
                row[col[:3] + '_MOD'] = 'N'
            else:
                row[col] = int(v)
        # Space and reach.
        sr = re.findall(r'(\d+½?|½)\s*ft', m['space_reach'] or '')
        def feet(v):
            return 0.5 if v in ('½', '1/2') else (2.5 if v == '2½' else float(v))
        if len(sr) >= 2:
            row['ESPACO'] = float(ft_to_m(feet(sr[0])))
            row['ALCANCE'] = float(ft_to_m(feet(sr[1])))
        row.update(speeds(m['speed']))
        # A creature of two forms prints the second's armour class after " or " (the
        # ghaele's globe): the row is the first form's.
        ac = re.split(r',?\s*\bor\s+\d', m['armor_class'] or '')[0]
        row['CA_MATURAL'] = num((re.search(r'([+-]\d+) natural', ac) or [None, None])[1]) or None
        row['CA_DEFLEXAO'] = num((re.search(r'([+-]\d+) deflection', ac) or [None, None])[1]) or None
        row['ND'] = cr(m['challenge_rating'])
        la = num(m['level_adjustment']) if re.search(r'\d', m['level_adjustment'] or '') else None
        row['AJUSTENIVEL'] = la
        row['ORGANIZACAO'] = words_pt(m['organization'], ORG_WORDS) or None
        row['ORG'] = row['ORGANIZACAO']
        row['AMBIENTE'], row['CLIMA'] = environment(m['environment'])
        # The SRD's animals and vermin are always neutral; the stat blocks leave it out.
        al = m['alignment'] or ('Always neutral' if m['type'] in ('Animal', 'Vermin') else '')
        f, law, moral = alignment(al)
        if al.strip().lower() == 'as master':
            f, law, moral = None, 'Qualquer', 'Qualquer'   # the psicrystal: its owner's
        row.update(TENDENCIAF=f, TENDENCIA1=law, TENDENCIA2=moral)
        row['TESOUROS'] = words_pt(m['treasure'], TREASURE_PT) or None
        if row['TESOUROS']:
            row['TESOUROS'] = row['TESOUROS'][0].upper() + row['TESOUROS'][1:]
        rd = re.search(r'(?:[Dd]amage reduction|DR) (\d+)/([^,;]+)', m['special_qualities'] or '')
        if rd:
            row['RD'], row['RD_TIPO'] = int(rd.group(1)), '/' + words_pt(rd.group(2).strip())
        rm = num(m['spell_resistance']) if re.search(r'\d', m['spell_resistance'] or '') else None
        if rm is None:
            # The epic stat blocks write it "SR 42".
            s = re.search(r'(?:[Ss]pell resistance|\bSR)\s+(\d+)', m['special_qualities'] or '')
            rm = int(s.group(1)) if s else None
        row['RM'] = rm
        adv = m['advancement'] or ''
        # "3 HD (Medium); 4–6 HD (Large)": the dice at the creature's own size, then the
        # first range of a larger one, which the builder grows the creature into.
        own = SIZE_EN.get(m['size'])
        ranges = [(int(a), int(b or a), SIZE_EN.get(t)) for a, b, t in
                  re.findall(r'(\d+)(?:\s*[–-]\s*(\d+))? HD \((\w+)\)', adv)]
        # A range at the creature's own dice, or naming a smaller size, is a slip of the line
        # (the phasm's "15-21 HD (Huge)", the manta ray's "(Medium)"): it stays its own size.
        dice = row.get('QTD_DV') or 0
        step = {n: i for i, n in enumerate(SIZES)}
        grows = lambda r: r[2] in step and own in step and step[r[2]] > step[own] and r[0] > dice
        same = [r for r in ranges if not grows(r)]
        larger = [r for r in ranges if grows(r)]
        if same:
            row['PROG1_DE'], row['PROG1_A'] = same[0][0], same[-1][1] if not larger or same[-1][0] < larger[0][0] else same[0][1]
        if larger:
            row['PROG2_DE'], row['PROG2_A'], row['PROG2_TM'] = larger[0]
        row['PROG_CLAS'] = '1' if 'character class' in adv.lower() else None
        row['ID_CLA'] = RACE_CLASS.get(m['type'])
        row['NIV_CLA'] = row['QTD_DV']
        tinfo = next(t for t in TYPES if t[2] == m['type'])
        figures = save_figures(m['saves'])
        row['FORTITUDE'], row['REFLEXOS'], row['VONTADE'] = save_progressions(m, row, tinfo, figures)
        if figures and len(figures) == 3:
            # Read apart from speeds(), so the check does not inherit its slips.
            said = {w.lower() for w in re.findall(r'\b(burrow|climb|fly|swim)\s+\d', m['speed'] or '', re.IGNORECASE)}
            if re.match(r'\s*\d', m['speed'] or ''):
                said.add('land')
            modes = [pt for en, pt in (('land', 'terra'), ('swim', 'nado'), ('climb', 'escalada'), ('fly', 'voo'),
                                       ('burrow', 'escavacao')) if en in said]
            SRD_SAVES.append((nome, figures, modes))
        row['HUMANOIDE'] = 'S' if m['type'] in ('Humanoid', 'Monstrous Humanoid', 'Giant') else 'N'
        row['BIPEDE'] = 'B' if row['HUMANOIDE'] == 'S' else ('Q' if m['type'] in ('Animal', 'Magical Beast', 'Vermin') else None)
        row['DESCRICAO'] = None
        OUT.add('monstro', row)
        # Attack rows: the full attack routine.
        # Equipment: worn armour and shields named in the armour class, and the manufactured
        # weapons of the attack routine.
        # "+11 +3 full plate armor": the item's enhancement is its row's BONUS.
        for melhoria, arm in re.findall(r'\+\d+ (?:\+(\d+) )?([a-z ,\-]+?)(?=[,)])', ac):
            iid = ARMOR_ALIAS.get(arm.strip())
            if iid:
                OUT.add('monstro_item', dict(ID_MON=mid, ID_ITEM=iid, QTD=1, BONUS=int(melhoria or 0)))
        strmod = (row['FORCA'] - 10) // 2 if row.get('FORCA') else 0
        routine = attacks(m['full_attack'] or m['attack'])
        if m['age'] and m['size'] in DRAGON_ATTACKS:
            # True dragons: the stat block gives the bite bonus only, the attacks come from
            # the table by size (bite primary, claws and wings secondary with half Strength,
            # tail slap secondary with one and a half).
            routine = [dict(QTD=q, NOME=w, ID_ARM=NATURAL_ID[w], QTD_DADO=dd.split('d')[0], DADO='d' + dd.split('d')[1],
                            MOD=None, XFOR=x, BASE='1' if w == 'bite' else '2', BONUS=None, ARMA=False, MAGICO=None)
                       for w, q, dd, x in DRAGON_ATTACKS[m['size']]]
        for a in routine:
            gap = DICE_GAPS.get(eng, {}).get(a['NOME'].lower())
            if gap and not a['QTD_DADO']:
                a['QTD_DADO'], a['DADO'] = gap.split('d')[0], 'd' + gap.split('d')[1]
        primarias = primary_bonuses(m, row)
        for i, a in enumerate(routine):
            # Strength multiplier from the listed damage: 1 primary, 0.5 secondary, 1.5 two-handed.
            abre = i == 0 or a.get('ALT') is not None
            marca = natural_mark(a, primarias)
            xfor = 1.0 if abre and marca != '2' else 0.5
            if strmod > 0 and a['MOD']:
                # The weapon's enhancement is part of the printed damage, not of its Strength.
                melhoria = int(a['MAGICO']) if str(a.get('MAGICO') or '').isdigit() else 0
                xfor = min((1.5, 1.0, 0.5), key=lambda x: abs(x * strmod - (a['MOD'] - melhoria)))
            if (not a['ARMA'] and a['QTD_DADO'] and not a['MOD'] and int(strmod * xfor) != 0
                    and a.get('XFOR') is None):
                # Damage printed without the Strength the attack would add: an energy touch,
                # an ability drain (the lamia's touch, the will-o'-wisp's shock).
                xfor = 0.0
            if a.get('XFOR') is not None:
                xfor = a['XFOR']
            if a['ID_ARM'] == NATURAL_ID['swarm']:
                xfor = 0.0
            if a['ARMA']:
                OUT.add('monstro_item', dict(ID_MON=mid, ID_ITEM=a['ID_ARM'], QTD=1, BONUS=0))
            OUT.add('monstro_atq', dict(ORD=i, ID_MON=mid, TIPO='Ataque:' if i == 0 else ('ou' if abre else None),
                                        QTD=a['QTD'], ID_ARM=a['ID_ARM'], BONUS=a['BONUS'],
                                        BASE=a.get('BASE') or marca or
                                        ('1' if abre or a['ARMA'] or xfor >= 1 else '2'),
                                        QTD_DADO=a['QTD_DADO'], DADO=a['DADO'], XFOR=xfor,
                                        MAGICO=str(a['MAGICO']) if a['MAGICO'] else None,
                                        USA_BBA='1' if a['ARMA'] else None))
        # Skills, feats, special abilities.
        for part in split_top(m['skills'] or ''):
            s = re.match(r'^(.+?)\s*([+-–]\d+)', part)
            if not s:
                continue
            name = s.group(1).strip()
            specialty = None
            k = re.match(r'^(Knowledge|Craft|Perform|Profession)\s*\(([^)]*)\)', name)
            if k:
                if k.group(1) == 'Knowledge':
                    key = f'Knowledge ({k.group(2).strip().lower()})'
                    sid = SKILL_ID.get(key)
                else:
                    sid, specialty = SKILL_ID.get(k.group(1)), specialty_pt(k.group(2))
            else:
                sid = SKILL_ID.get(re.sub(r'\s*\(.*', '', name))
            if sid:
                # The stat block gives the total; split it into ranks (at most HD + 3) and a racial
                # or other modifier, the key ability's modifier being computed by the program.
                total = num(s.group(2))
                key = SKILL_KEY.get(sid)
                score = row.get(key) if key else None
                abmod = (score - 10) // 2 if isinstance(score, int) else 0
                if sid == SKILL_ID['Hide']:
                    # The size modifier to Hide comes from the size table.
                    abmod += HIDE_BY_SIZE.get(row.get('TAMANHO'), 0)
                cap = (row.get('QTD_DV') or 1) + 3
                ranks = max(0, min(total - abmod, cap))
                OUT.add('monstro_prc', dict(ID_MON=mid, ID_PRC=sid, GRADUACAO=ranks,
                                            MODIFICADOR=(total - abmod - ranks) or None, TIPO=specialty))
        for part in creature_feats(m):
            # "TrackB", "Weapon Finesse B" and "Weapon Focus (bite)B" all mark a bonus feat.
            bonus = part.endswith('B')
            name = re.sub(r'B$', '', part).strip()
            base = re.sub(r'\s*\(.*', '', name).strip()
            fid = feat_pt.get(name) or feat_pt.get(base)
            if fid:
                tipo = '<A>' if bonus else None
                if base in WEAPON_FEATS and not bonus:
                    tipo = focus_weapon(name, routine)
                OUT.add('monstro_tal', dict(ID_MON=mid, ID_TAL=fid, TIPO=tipo))
        for aq, field in (('A', 'special_attacks'), ('Q', 'special_qualities')):
            for part in merge_lists(split_top(m[field] or '')):
                if part in ('—', '-'):
                    continue
                if part.lower() in ('see text', 'also see text') and m['section'].startswith('Animated Object'):
                    for nome_esp, compl in animated_object(aq, m, strmod):
                        OUT.add('especiais', dict(ID_MON=mid, AQ=aq, NOME=nome_esp, COMPLEMENTO=compl))
                    continue
                nome_esp, compl = special_pt(part[:120])
                OUT.add('especiais', dict(ID_MON=mid, AQ=aq, NOME=nome_esp, COMPLEMENTO=compl))
        if m['age']:
            for nome_esp, compl, *dano in dragon_attacks(m):
                row_esp = dict(ID_MON=mid, AQ='A', NOME=nome_esp, COMPLEMENTO=compl)
                if dano:
                    row_esp.update(QTD_DADO=dano[0].split('d')[0], DADO='d' + dano[0].split('d')[1], XFOR=1.5)
                OUT.add('especiais', row_esp)
    return seen


# True dragons: breath weapon by colour (shape, energy) and its length by size; the
# frightful presence reaches 30 ft per age category.
DRAGON_BREATH = {'Black': ('linha', 'ácido'), 'Blue': ('linha', 'eletricidade'), 'Green': ('cone', 'ácido'),
                 'Red': ('cone', 'fogo'), 'White': ('cone', 'frio'), 'Brass': ('linha', 'fogo'),
                 'Bronze': ('linha', 'eletricidade'), 'Copper': ('linha', 'ácido'), 'Gold': ('cone', 'fogo'),
                 'Silver': ('cone', 'frio')}
BREATH_FT = {'linha': {'Tiny': 30, 'Small': 40, 'Medium': 60, 'Large': 80, 'Huge': 100, 'Gargantuan': 120,
                       'Colossal': 140},
             'cone': {'Tiny': 15, 'Small': 20, 'Medium': 30, 'Large': 40, 'Huge': 50, 'Gargantuan': 60,
                      'Colossal': 70}}
DRAGON_AGES = ['wyrmling', 'very young', 'young', 'juvenile', 'young adult', 'adult', 'mature adult', 'old',
               'very old', 'ancient', 'wyrm', 'great wyrm']


def dragon_attacks(m):
    """(name, complement) of a true dragon's breath weapon and frightful presence, from the
    per-age columns of its stat block."""
    out = []
    cor = m['section'].split()[0]
    dados = re.match(r'\s*(\d+d\d+)', m['breath_weapon'] or '')
    if cor in DRAGON_BREATH and dados and m['size'] in BREATH_FT['cone']:
        forma, energia = DRAGON_BREATH[cor]
        out.append(('Sopro', f'{forma} de {metres_pt(BREATH_FT[forma][m["size"]])} de {energia}, {dados.group(1)}, '
                             f'a cada 1d4 rodadas'))
    if re.search(r'\d', m['frightful_presence_dc'] or '') and (m['age'] or '').lower() in DRAGON_AGES:
        categoria = DRAGON_AGES.index(m['age'].lower()) + 1
        out.append(('Presença Aterradora', f'raio de {metres_pt(30 * categoria)}'))
    # From Huge on a dragon crushes creatures three sizes smaller beneath it, and from
    # Gargantuan on sweeps its tail over creatures four sizes smaller (Reflex as its breath).
    if m['size'] in DRAGON_CRUSH:
        dados, alvo = DRAGON_CRUSH[m['size']]
        out.append(('Esmagar', f'criaturas {alvo} ou menores sob o dragão, {dados} + 1,5 × Força; '
                               f'quem falha no teste fica imobilizado', dados))
    if m['size'] in DRAGON_SWEEP:
        dados, alvo, raio = DRAGON_SWEEP[m['size']]
        out.append(('Varrer com a Cauda', f'semicírculo de {metres_pt(raio)} de raio atrás do dragão, criaturas {alvo} '
                                          f'ou menores, {dados} + 1,5 × Força', dados))
    return out


DRAGON_CRUSH = {'Huge': ('2d8', 'Pequenas'), 'Gargantuan': ('4d6', 'Médias'), 'Colossal': ('4d8', 'Grandes')}
DRAGON_SWEEP = {'Gargantuan': ('2d6', 'Miúdas', 20), 'Colossal': ('2d8', 'Pequenas', 30)}


def animated_object(aq, m, strmod):
    """The abilities an animated object's "see text" stands for: a sheetlike object blinds, a
    flexible one constricts and one of Large size or more tramples, each dealing its slam
    damage plus one and a half times its Strength bonus; the hardness of its material and
    the speed of legs or wheels."""
    if aq == 'Q':
        return [('Dureza', 'conforme o material'), ('Deslocamento Aprimorado', None)]
    d = re.search(r'\((\d+d\d+)', m['full_attack'])
    bonus = strmod * 3 // 2 if strmod > 0 else strmod
    dano = d.group(1) + (f'{bonus:+d}' if bonus else '') if d else None
    out = [('Cegar', None), ('Constrição', dano)]
    if m['size'] in ('Large', 'Huge', 'Gargantuan', 'Colossal'):
        out.append(('Pisotear', dano))
    return out


LANG_ID = {}


def languages():
    ids = Ids('idiomas')
    for eng, ident, nome in read_tsv('languages.tsv', 3):
        lid = ids.take(int(ident) if ident else None)
        LANG_ID[eng] = lid
        OUT.add('idiomas', dict(ID=lid, IDIOMA=nome))


def biosettings(srd):
    """Heights (in), weights (lb) by race from the PCGen bio settings."""
    out = {}
    lines = []
    for part in ('basics', 'psionics'):
        path = os.path.join(srd, 'pcgen-rsrd', 'rsrd', part, 'rsrd_biosettings.lst')
        lines += open(path, encoding='utf-8', errors='replace').readlines()
    for line in lines:
        m = re.match(r'RACENAME:([^%]+)%\s+SEX:(.*)', line)
        if not m:
            continue
        hts, wts = [], []
        for sex in re.finditer(r'\[BASEHT:(\d+)\|HTDIEROLL:(\d+)d(\d+)\|BASEWT:(\d+)\|WTDIEROLL:(\d+)d(\d+)', m.group(2)):
            bh, hn, hd, bw, wn, wd = map(int, sex.groups())
            hts += [bh + hn, bh + hn * hd]
            wts += [bw + hn * wn, bw + hn * hd * wn * wd]
        out.setdefault(m.group(1), (min(hts), max(hts), min(wts), max(wts)))
    return out


def race_languages(srd):
    out = {}
    lines = []
    for part in ('basics', 'psionics'):
        path = os.path.join(srd, 'pcgen-rsrd', 'rsrd', part, 'rsrd_races.lst')
        lines += open(path, encoding='utf-8', errors='replace').readlines()
    for line in lines:
        if line.startswith('#') or '\t' not in line:
            continue
        name = line.split('\t', 1)[0].strip()
        auto = re.search(r'AUTO:LANG\|([^\t]*)', line)
        bonus = re.search(r'LANGBONUS:([^\t]*)', line)
        if auto:
            out.setdefault(name, (auto.group(1).split('|'),
                                  [] if not bonus or bonus.group(1).startswith(('TYPE', 'ALL'))
                                  else bonus.group(1).split(',')))
    return out


RACE_IDS = Ids('raca')


def races(srd, monster_ids, table):
    race_ids = RACE_IDS
    bio = biosettings(srd)
    langs = race_languages(srd)
    size = {'M': 'Médio', 'P': 'Pequeno'}
    n = len(OUT.tables.get('raca_idm', []))
    # A race's alignment is its SRD entry's (the first-level warrior's stat block); a race
    # the SRD gives no entry (humans, half-elves, half-orcs) may be of any.
    entries = json.load(open(os.path.join(srd, 'srd35-html-monsters', 'monsters.json'), encoding='utf-8'))
    race_alignment = {e['name'].split(',')[0]: e['alignment'] for e in entries
                      if e['name'].endswith(', 1st-Level Warrior') and e['alignment']}
    for eng, rid, mid, nome, sz, speed, adj, fav, ages, sub, traits, kind, la in read_tsv(table, 13):
        if eng in race_alignment:
            # "Often lawful good (Deep: ...)": the race's own line, before its variants.
            tf, t1, t2 = alignment(race_alignment[eng].split('(')[0])
        else:
            tf, t1, t2 = None, 'Qualquer', 'Qualquer'
        la = int(la or 0)
        category = 1 if table == 'races.tsv' else (3 if la else 2)
        rid = race_ids.take(int(rid) if rid else None)
        mid = monster_ids.take(int(mid) if mid else None)
        fo, de, co, in_, sa, ca = map(int, adj.split())
        adult, middle, old, venerable = map(int, ages.split())
        hmin, hmax, wmin, wmax = bio[eng]
        small = sz == 'P'
        OUT.add('monstro', dict(ID=mid, MONSTRO=nome, BUSCA=busca(nome), TIPO=TYPE_PT[kind], SUBTIPO=sub or None,
                                TAMANHO=size[sz], DV='d8', QTD_DV=0, BIPEDE='B', AJUSTENIVEL=la,
                                ESPACO=1.5, ALCANCE=1.5, DESL_TERRA=str(ft_to_m(int(speed))).rstrip('0').rstrip('.'),
                                FORCA=fo, DESTREZA=de, CONSTITUICAO=co, INTELIGENCIA=in_, SABEDORIA=sa,
                                CARISMA=ca, FORTITUDE=6, REFLEXOS=12, VONTADE=6, ND=0.5, ID_FON=1,
                                RACIAL=traits, HUMANOIDE='S', TENDENCIAF=tf, TENDENCIA1=t1, TENDENCIA2=t2,
                                ID_CLA=None, PROG_CLAS='1'))
        OUT.add('raca', dict(ID=rid, ID_MON=mid, RACA=nome, ID_CLA=None,
                             ID_CLAFAV1=CLASS_ID.get(fav) if fav else None,
                             ID_CLAFAVF=None if fav else 'Qualquer', TIPO=category, TP=category, NEP=1 + la,
                             ID_RAC_OR=rid,
                             RACIAL=traits, ALTURA=round(hmin * 2.54), ALTURAF=round(hmax * 2.54),
                             PESO=float(lb_to_kg(wmin)), PESOF=float(lb_to_kg(wmax)),
                             ADULTO=adult, MADURO=middle, VELHO=old, VENERAVEL=venerable,
                             TAMANHO=size[sz], ID_FON=1, BUSCA=busca(nome)))
        auto, bonus = langs.get(eng, (['Common'], []))
        for lang in auto:
            n += 1
            OUT.add('raca_idm', dict(ID=n, ID_RAC=rid, ID_IDM=LANG_ID[lang], TIPO=1))
        for lang in bonus:
            n += 1
            OUT.add('raca_idm', dict(ID=n, ID_RAC=rid, ID_IDM=LANG_ID[lang], TIPO=2))


DRAGON_COLOUR = {'Black': 'Negro', 'Blue': 'Azul', 'Green': 'Verde', 'Red': 'Vermelho', 'White': 'Branco',
                 'Brass': 'de Latão', 'Bronze': 'de Bronze', 'Copper': 'de Cobre', 'Gold': 'de Ouro',
                 'Silver': 'de Prata'}
DRAGON_AGE = {'Wyrmling': 'Filhote', 'Very young': 'Muito Jovem', 'Young': 'Jovem',
              'Juvenile': 'Adolescente', 'Young adult': 'Adulto Jovem', 'Adult': 'Adulto',
              'Mature adult': 'Adulto Maduro', 'Old': 'Velho', 'Very old': 'Muito Velho',
              'Ancient': 'Ancião', 'Wyrm': 'Venerável', 'Great wyrm': 'Grande Wyrm'}
ELEMENT = {'Air': 'do Ar', 'Earth': 'da Terra', 'Fire': 'do Fogo', 'Water': 'da Água'}
ELEMENT_SIZE = {'Small': 'Pequeno', 'Medium': 'Médio', 'Large': 'Grande', 'Huge': 'Enorme',
                'Greater': 'Maior', 'Elder': 'Ancião', 'Primal': 'Primordial'}
LYCANTHROPE = {'Werebear': 'Homem-Urso', 'Wereboar': 'Homem-Javali', 'Wererat': 'Homem-Rato',
               'Weretiger': 'Homem-Tigre', 'Werewolf': 'Lobisomem', 'Werewolf Lord': 'Lorde Lobisomem'}
LYC_FORM = {'Human Form': 'Forma Humana', 'Hybrid Form': 'Forma Híbrida', 'Bear Form': 'Forma de Urso',
            'Boar Form': 'Forma de Javali', 'Dire Rat Form': 'Forma de Rato Atroz',
            'Tiger Form': 'Forma de Tigre', 'Wolf Form': 'Forma de Lobo',
            'Dire Wolf Form': 'Forma de Lobo Atroz'}


def monster_pattern(eng, tr=None):
    """Names built from parts (dragon colour and age, elemental kind and size, lycanthrope
    form); other names stay in English until translated."""
    m = re.match(r'^(\w+) Dragon, (.+)$', eng)
    if m and m.group(1) in DRAGON_COLOUR and m.group(2) in DRAGON_AGE:
        return f'Dragão {DRAGON_COLOUR[m.group(1)]}, {DRAGON_AGE[m.group(2)]}'
    m = re.match(r'^(\w+) Elemental, (\w+)$', eng)
    if m and m.group(1) in ELEMENT and m.group(2) in ELEMENT_SIZE:
        return f'Elemental {ELEMENT[m.group(1)]} {ELEMENT_SIZE[m.group(2)]}'
    m = re.match(r'^(Were\w+(?: Lord)?), (.+)$', eng)
    if m and m.group(1) in LYCANTHROPE and m.group(2) in LYC_FORM:
        return f'{LYCANTHROPE[m.group(1)]}, {LYC_FORM[m.group(2)]}'
    m = re.match(r'^(.+), (\d+)(?:st|nd|rd|th)-Level (\w+)$', eng)
    if m:
        cls = {'Warrior': 'Combatente', 'Fighter': 'Guerreiro', 'Wizard': 'Mago', 'Cleric': 'Clérigo',
               'Ranger': 'Ranger', 'Paladin': 'Paladino', 'Blackguard': 'Cavaleiro Negro',
               'Barbarian': 'Bárbaro'}.get(m.group(3))
        if cls:
            base = (tr or {}).get(m.group(1), (None, m.group(1)))[1]
            return f'{base}, {cls} de {m.group(2)}º Nível'
    return eng


# Creature templates of the SRD. Ability entries: "+4" adds (mode S), "N" loses the ability,
# "=10" sets it (mode A). Types the template applies to are tipo ids.
LIVING = [1, 2, 3, 5, 8, 9, 10, 11, 12, 15]
TEMPLATES = [
    dict(ID=1, MODELO='Abissal', TIPO='<Variável>', SUBTIPO='Extraplanar', AJUSTENIVEL=2, TENDENCIA2='Mau',
         aplica=LIVING + [13], ab={},
         dv=[(1, 3, 0, None, None), (4, 7, 1, 5, '/mágica'), (8, 11, 2, 5, '/mágica'), (12, 999, 2, 10, '/mágica')]),
    dict(ID=2, MODELO='Celestial', TIPO='<Variável>', SUBTIPO='Extraplanar', AJUSTENIVEL=2, TENDENCIA2='Bom',
         aplica=LIVING, ab={},
         dv=[(1, 3, 0, None, None), (4, 7, 1, 5, '/mágica'), (8, 11, 2, 5, '/mágica'), (12, 999, 2, 10, '/mágica')]),
    dict(ID=4, MODELO='Fantasma', TIPO='Morto-Vivo', SUBTIPO='Incorpóreo, Aumentado', AJUSTENIVEL=5, ND=2,
         DV='d12', aplica=[1, 2, 3, 5, 9, 10, 11, 15], ab={'CONSTITUICAO': 'N', 'CARISMA': '+4'}),
    dict(ID=27, MODELO='Meio-Abissal', TIPO='Extra-Planar', SUBTIPO='Nativo, Aumentado', AJUSTENIVEL=4,
         TENDENCIA2='Mau', CA_MATURAL=1, DESL_VOO='MOV', TIPO_VOO='Média', aplica=LIVING,
         ab={'FORCA': '+4', 'DESTREZA': '+4', 'CONSTITUICAO': '+2', 'INTELIGENCIA': '+4', 'CARISMA': '+2'},
         dv=[(1, 4, 1, 5, '/mágica'), (5, 10, 2, 5, '/mágica'), (11, 11, 3, 5, '/mágica'), (12, 999, 3, 10, '/mágica')]),
    dict(ID=28, MODELO='Meio-Celestial', TIPO='Extra-Planar', SUBTIPO='Nativo, Aumentado', AJUSTENIVEL=4,
         TENDENCIA2='Bom', CA_MATURAL=1, DESL_VOO='MOV*2', TIPO_VOO='Boa', aplica=LIVING,
         ab={'FORCA': '+4', 'DESTREZA': '+2', 'CONSTITUICAO': '+4', 'INTELIGENCIA': '+2', 'SABEDORIA': '+4',
             'CARISMA': '+4'},
         dv=[(1, 5, 1, 5, '/mágica'), (6, 10, 2, 5, '/mágica'), (11, 11, 3, 5, '/mágica'), (12, 999, 3, 10, '/mágica')]),
    dict(ID=None, MODELO='Meio-Dragão', TIPO='Dragão', SUBTIPO='Aumentado', AJUSTENIVEL=3, ND=2, CA_MATURAL=4,
         aplica=[t for t in LIVING if t != 5], ab={'FORCA': '+8', 'CONSTITUICAO': '+2', 'INTELIGENCIA': '+2',
                                                   'CARISMA': '+2'}),
    dict(ID=None, MODELO='Lich', TIPO='Morto-Vivo', SUBTIPO='Aumentado', AJUSTENIVEL=4, ND=2, CA_MATURAL=5,
         DV='d12', RD=15, RD_TIPO='/concussão e mágica', TENDENCIA2='Mau', aplica=[10],
         ab={'CONSTITUICAO': 'N', 'INTELIGENCIA': '+2', 'SABEDORIA': '+2', 'CARISMA': '+2'}),
    dict(ID=None, MODELO='Vampiro', TIPO='Morto-Vivo', SUBTIPO='Aumentado', AJUSTENIVEL=8, ND=2, CA_MATURAL=6,
         DV='d12', RD=10, RD_TIPO='/prata e mágica', TENDENCIA2='Mau', aplica=[10, 11],
         ab={'FORCA': '+6', 'DESTREZA': '+4', 'CONSTITUICAO': 'N', 'INTELIGENCIA': '+2', 'SABEDORIA': '+2',
             'CARISMA': '+4'}),
    dict(ID=None, MODELO='Esqueleto', TIPO='Morto-Vivo', DV='d12', RD=5, RD_TIPO='/concussão',
         TENDENCIAF='Sempre', TENDENCIA1='Neutro', TENDENCIA2='Mau', aplica=LIVING,
         ab={'DESTREZA': '+2', 'CONSTITUICAO': 'N', 'INTELIGENCIA': 'N', 'SABEDORIA': '=10', 'CARISMA': '=1'},
         tm={'Miúdo': 0, 'Pequeno': 1, 'Médio': 2, 'Grande': 2, 'Enorme': 3, 'Imenso': 6, 'Colossal': 10}),
    dict(ID=None, MODELO='Zumbi', TIPO='Morto-Vivo', DV='d12', RD=5, RD_TIPO='/cortante',
         TENDENCIAF='Sempre', TENDENCIA1='Neutro', TENDENCIA2='Mau', aplica=LIVING,
         ab={'FORCA': '+2', 'DESTREZA': '-2', 'CONSTITUICAO': 'N', 'INTELIGENCIA': 'N', 'SABEDORIA': '=10',
             'CARISMA': '=1'},
         tm={'Miúdo': 0, 'Pequeno': 1, 'Médio': 2, 'Grande': 3, 'Enorme': 4, 'Imenso': 7, 'Colossal': 11}),
]
# Lycanthropes: the five animals of the SRD, only Small, Medium or Large humanoids and giants.
for _id, _animal, _la in ((64, 'Urso', 3), (65, 'Javali', 3), (66, 'Rato', 2), (67, 'Tigre', 3), (68, 'Lobo', 2)):
    TEMPLATES.append(dict(ID=_id, MODELO=f'Licantropo ({_animal})', SUBTIPO='Metamorfo', AJUSTENIVEL=_la, ND=2,
                          CA_MATURAL=2, RD=10, RD_TIPO='/prata', aplica=[9, 10], ab={'SABEDORIA': '+2'}))


def templates():
    ids = Ids('modelo')
    dv_id = tm_id = 0
    for t in TEMPLATES:
        t = dict(t)
        mid = ids.take(t.pop('ID'))
        aplica = t.pop('aplica')
        ab = t.pop('ab')
        dv = t.pop('dv', [])
        tm = t.pop('tm', {})
        row = dict(ID=mid, BUSCA=busca(t['MODELO']), TIPO_APLICA=',' + ','.join(map(str, aplica)) + ',',
                   ID_FON=1, TP=1, **t)
        for col, v in ab.items():
            mode_col = col[:3] + '_MOD'
            if v == 'N':
                row[mode_col] = 'N'
            elif v.startswith('='):
                row[col], row[mode_col] = int(v[1:]), 'A'
            else:
                row[col], row[mode_col] = int(v), 'S'
        OUT.add('modelo', row)
        for lo, hi, nd, rd, rd_tipo in dv:
            dv_id += 1
            OUT.add('modelo_dv', dict(ID=dv_id, ID_MOD=mid, DV_I=lo, DV_F=hi, ND=float(nd), RD=rd, RD_TIPO=rd_tipo))
        for size, na in tm.items():
            tm_id += 1
            OUT.add('modelo_tm', dict(ID=tm_id, ID_MOD=mid, TAMANHO=size, CA_MATURAL=na))


# Special attacks and qualities: English name pattern -> Portuguese name; the rest of the
# entry (amount, range, type) goes to COMPLEMENTO.
SPECIAL_PT = [
    (r'darkvision', 'Visão no Escuro'), (r'low-?light vision', 'Visão na Penumbra'), (r'scent', 'Faro'),
    (r'spell-like abilities', 'Habilidades Similares a Magia'), (r'psi-like abilities', 'Habilidades Similares a Poderes'),
    (r'improved grab', 'Agarrar Aprimorado'), (r'poison', 'Veneno'), (r'undead traits', 'Traços de Morto-Vivo'),
    (r'construct traits', 'Traços de Constructo'), (r'vermin traits', 'Traços de Inseto'),
    (r'elemental traits', 'Traços de Elemental'), (r'plant traits', 'Traços de Planta'),
    (r'ooze traits', 'Traços de Limo'), (r'incorporeal traits', 'Traços Incorpóreos'),
    (r'swarm traits', 'Traços de Enxame'), (r'abomination traits', 'Traços de Abominação'),
    (r'immunity to critical hits', 'Imunidade a Sucesso Decisivo'),
    (r'immunity to ', 'Imunidade a '), (r'immunities', 'Imunidades'), (r'vulnerability to ', 'Vulnerabilidade a '),
    (r'resistance to ', 'Resistência a '), (r'alternate form', 'Forma Alternativa'), (r'change shape', 'Mudar de Forma'),
    (r'telepathy', 'Telepatia'), (r'tremorsense', 'Sentido Sísmico'), (r'blindsense', 'Sentido Cego'),
    (r'blindsight', 'Percepção às Cegas'), (r'spells', 'Magias'), (r'breath weapon', 'Sopro'), (r'pounce', 'Bote'),
    (r'fast healing', 'Cura Acelerada'), (r'regeneration', 'Regeneração'),
    (r'(dr|damage reduction)', 'Redução de Dano'), (r'(sr|spell resistance)', 'Resistência à Magia'),
    (r'curse of lycanthropy', 'Maldição da Licantropia'), (r'swallow whole', 'Engolir Inteiro'), (r'web', 'Teia'),
    (r'trip', 'Derrubar'), (r'tongues', 'Idiomas'), (r'summon', 'Invocar'), (r'earth glide', 'Deslizar na Terra'),
    (r'create spawn', 'Criar Cria'), (r'whirlwind', 'Redemoinho'), (r'vortex', 'Vórtice'),
    (r'rock catching', 'Apanhar Rochas'), (r'rock throwing', 'Arremessar Rochas'), (r'magic immunity', 'Imunidade à Magia'),
    (r'ink cloud', 'Nuvem de Tinta'), (r'hold breath', 'Prender a Respiração'), (r'ferocity', 'Ferocidade'),
    (r'energy drain', 'Drenar Energia'), (r'burn', 'Queimar'), (r'turn resistance', 'Resistência à Expulsão'),
    (r'\+\d+ turn resistance', 'Resistência à Expulsão'), (r'see in darkness', 'Ver na Escuridão'),
    (r'all-around vision', 'Visão Completa'), (r'wild empathy', 'Empatia Selvagem'), (r'water breathing', 'Respirar na Água'),
    (r'fear aura', 'Aura de Medo'), (r'disease', 'Doença'), (r'amphibious', 'Anfíbio'), (r'true seeing', 'Visão da Verdade'),
    (r'constrict', 'Constrição'), (r'rend', 'Dilacerar'), (r'trample', 'Pisotear'), (r'rake', 'Rasgar'),
    (r'frightful presence', 'Presença Aterradora'), (r'sneak attack', 'Ataque Furtivo'), (r'evasion', 'Evasão'),
    (r'improved evasion', 'Evasão Aprimorada'), (r'uncanny dodge', 'Esquiva Sobrenatural'), (r'rage', 'Fúria'),
    (r'paralysis', 'Paralisia'), (r'light sensitivity', 'Sensibilidade à Luz'), (r'light blindness', 'Cegueira à Luz'),
    (r'stench', 'Fedor'), (r'smite evil', 'Destruir o Mal'), (r'smite good', 'Destruir o Bem'),
    (r'turn undead', 'Expulsar ou Fascinar Mortos-Vivos'), (r'rebuke undead', 'Expulsar ou Fascinar Mortos-Vivos'),
    (r'stability', 'Estabilidade'), (r'stonecunning', 'Ligação com Pedras'), (r'petrification', 'Petrificação'),
    (r'petrifying gaze', 'Olhar Petrificante'), (r'gaze', 'Olhar'), (r'distraction', 'Distração'),
    (r'ethereal jaunt', 'Passeio Etéreo'), (r'hive mind', 'Mente Coletiva'), (r'protective aura', 'Aura Protetora'),
    (r'cold', 'Frio'), (r'heat', 'Calor'), (r'acid', 'Ácido'), (r'electricity', 'Eletricidade'), (r'fire', 'Fogo'),
    (r'blood drain', 'Drenar Sangue'), (r'attach', 'Prender-se'), (r'powerful charge', 'Investida Poderosa'),
    (r'natural cunning', 'Astúcia Natural'), (r'sound imitation', 'Imitar Sons'), (r'keen sight', 'Visão Aguçada'),
]


# Special ability names: english (lower case)<TAB>nome; and every spell's name.
SPECIALS_TABLE = {eng.lower(): nome for eng, nome in read_tsv('specials.tsv', 2)}
SPELLS_LOWER = {}

WORDS_PT = [('improved evasion, personality, self-propulsion, share powers, sighted, telepathic link',
             'evasão aprimorada, personalidade, autopropulsão, compartilhar poderes, visão, elo telepático'),
            ('negative levels', 'níveis negativos'), ('ranged attack', 'ataque à distância'), ('armor', 'armadura'),
            ('DC', 'CD'), ('plus', 'mais'), ('blast', 'rajada'),
            # What a creature summons.
            ('elder fire elemental', 'elemental do fogo ancião'), ('air elemental', 'elemental do ar'),
            ('white dragon', 'dragão branco'), ('iron golem', 'golem de ferro'), ('demon', 'demônio'),
            ('devil', 'diabo'), ('mephit', 'mefite'), ('fiend', 'demônio ou diabo'), ('undead', 'morto-vivo'),
            ('nightcrawler', 'rastejante noturno'), ('nightwalker', 'andarilho noturno'),
            ('past time duplicate', 'duplicata do passado'),
            ('cold iron', 'ferro frio'), ('charm effects', 'efeitos de encantamento'), ('charm', 'encantamento'),
            ('fear', 'medo'), ('compulsion', 'compulsão'), ('psionics', 'poderes psiônicos'),
            ('sunlight', 'luz do sol'), ('energy drain', 'dreno de energia'), ('ability damage', 'dano de habilidade'),
            ('polymorph', 'metamorfose'), ('day', 'dia'), ('days', 'dias'), ('mind-affecting attacks.', 'ataques de ação mental'),
            ('mind-affecting attacks', 'ataques de ação mental'), ('death effects', 'efeitos de morte'), ('mind-affecting effects', 'efeitos de ação mental'),
            ('critical hits', 'sucessos decisivos'), ('electricity', 'eletricidade'), ('fire', 'fogo'),
            ('cold', 'frio'), ('acid', 'ácido'), ('sonic', 'sônico'), ('poison', 'venenos'), ('magic', 'mágica'),
            ('silver', 'prata'), ('bludgeoning', 'concussão'), ('slashing', 'cortante'), ('piercing', 'perfurante'),
            ('epic', 'épica'), ('good', 'bem'), ('evil', 'mal'), ('lawful', 'ordem'), ('chaotic', 'caos'),
            ('adamantine', 'adamante'), ('petrification', 'petrificação'), ('sleep', 'sono'),
            ('paralysis', 'paralisia'), ('disease', 'doenças'), ('and', 'e'), ('or', 'ou')]


def metres_pt(ft):
    """60 -> '18 m', 5 -> '1,5 m' (one square is 1,5 m)."""
    return f'{ft * 0.3:.1f}'.rstrip('0').rstrip('.').replace('.', ',') + ' m'


def words_pt(text, table=None):
    if not text:
        return text
    out = re.sub(r'(\d+)(?:-|\s*)(?:ft\.?|feet|foot)(?![\w])', lambda g: metres_pt(int(g.group(1))), text)
    out = re.sub(r'(?<![/\d])(\d+)(?:st|nd|rd|th)\b', r'\1º', out)
    for en, pt in (table or WORDS_PT):
        out = re.sub(r'(?<![\w])' + re.escape(en) + r'(?![\w])', pt, out, flags=re.IGNORECASE)
    return out


CLIMATE_PT = {'warm': 'Quente', 'temperate': 'Temperado', 'cold': 'Frio'}
TERRAIN_PT = {'forests': 'Florestas', 'forest': 'Florestas', 'hills': 'Colinas', 'hill': 'Colinas',
              'mountains': 'Montanhas', 'plains': 'Planícies', 'deserts': 'Desertos', 'desert': 'Desertos',
              'marshes': 'Pântanos', 'aquatic': 'Aquático', 'underground': 'Subterrâneo'}


# Compound environments, in the order a Portuguese reader expects ("florestas temperadas").
ENVIRONMENT_PT = {
    'Any (Lacedon: Any aquatic)': 'Qualquer (lacedon: qualquer aquático)',
    'Any cold': 'Qualquer frio',
    'Any forest': 'Qualquer floresta',
    'Any forest, hill, mountains, and plains': 'Qualquer floresta, colina, montanha e planície',
    'Any forest, hill, mountains, plains, and underground': 'Qualquer floresta, colina, montanha, planície e subterrâneo',
    'Any forest, hill, mountains, plains, or underground': 'Qualquer floresta, colina, montanha, planície ou subterrâneo',
    'Any land': 'Qualquer terra',
    'Any land and underground': 'Qualquer terra e subterrâneo',
    'Any sunny land': 'Qualquer terra ensolarada',
    'Any temperate or cold land': 'Qualquer terra temperada ou fria',
    'Any urban': 'Qualquer cidade',
    'Chaotic evil planes': 'Planos de tendência caótico e mau',
    'Cold mountains (Scrag: Cold aquatic)': 'Montanhas frias (scrag: águas frias)',
    'Ever-Changing Chaos of Limbo': 'Caos Mutável do Limbo',
    'Temperate and warm land or underground': 'Terras temperadas e quentes ou subterrâneo',
    'Temperate forest (Half-elf: Temperate forests) (Aquatic: Temperate aquatic) (Gray: Temperate mountains) '
    '(Wild: Warm forests) (Wood: Temperate forests)':
        'Florestas temperadas (meio-elfo: florestas temperadas) (aquático: águas temperadas) '
        '(cinzento: montanhas temperadas) (selvagem: florestas quentes) (silvestre: florestas temperadas)',
    'Temperate hills (Forest gnomes: Temperate forests)': 'Colinas temperadas (gnomos da floresta: florestas temperadas)',
    'Temperate hills (Merrow: Temperate aquatic)': 'Colinas temperadas (merrow: águas temperadas)',
    'Temperate marshes (Pyro: Warm marshes) (Cryo: Cold marshes)':
        'Pântanos temperados (piro: pântanos quentes) (crio: pântanos frios)',
    'Temperate mountains (Deep: Underground)': 'Montanhas temperadas (das profundezas: subterrâneo)',
    'Warm forest and warm mountains': 'Florestas quentes e montanhas quentes',
    'Warm plains (Deep halfling: Warm hills) (Tallfellow: Temperate forests)':
        'Planícies quentes (halfling das profundezas: colinas quentes) (pés-leves: florestas temperadas)',
}


def environment(text):
    """'Warm forests' -> ('Florestas', 'Quente'); planes and compound entries keep their text,
    with the common words translated."""
    t = (text or '').strip()
    if not t:
        return None, None
    m = re.match(r'^(Warm|Temperate|Cold) (forests?|hills?|mountains|plains|deserts?|marshes|aquatic)$', t)
    if m:
        return TERRAIN_PT[m.group(2).lower()], CLIMATE_PT[m.group(1).lower()]
    if t == 'Underground':
        return 'Subterrâneo', None
    if t in ENVIRONMENT_PT:
        return ENVIRONMENT_PT[t], None
    if t == 'Any':
        return 'Qualquer', 'Qualquer'
    m = re.match(r'^(?:An?|Any) ([a-z ]+?)(?:-aligned)? plane\.?$', t)
    if m:
        align = {'lawful': 'leal', 'chaotic': 'caótico', 'chaos': 'caótico', 'good': 'bom', 'evil': 'mau',
                 'neutral': 'neutro'}
        words = [align.get(w, w) for w in m.group(1).split()]
        return 'Plano de tendência ' + ' e '.join(words), None
    return words_pt(t, [('Elemental Plane of Fire', 'Plano Elemental do Fogo'),
                        ('Elemental Plane of Air', 'Plano Elemental do Ar'),
                        ('Elemental Plane of Earth', 'Plano Elemental da Terra'),
                        ('Elemental Plane of Water', 'Plano Elemental da Água'),
                        ('Ethereal Plane', 'Plano Etéreo'), ('Plane of Shadow', 'Plano das Sombras'),
                        ('Positive Energy Plane', 'Plano de Energia Positiva'),
                        ('Any', 'Qualquer'), ('land', 'terra'), ('Warm', 'quente'), ('Temperate', 'temperado'),
                        ('Cold', 'frio'), ('marshes', 'pântanos'), ('forests', 'florestas'),
                        ('forest', 'floresta'), ('mountains', 'montanhas'), ('hills', 'colinas'),
                        ('hill', 'colina'), ('plains', 'planícies'), ('deserts', 'desertos'),
                        ('aquatic', 'aquático'), ('underground', 'subterrâneo')] + ORG_WORDS), None


ORG_WORDS = [('solitary', 'solitário'), ('pair', 'dupla'), ('gang', 'gangue'), ('pack', 'matilha'),
             ('band', 'bando'), ('squad', 'esquadrão'), ('colony', 'colônia'), ('company', 'companhia'),
             ('cluster', 'aglomerado'), ('tribe', 'tribo'), ('team', 'equipe'), ('mob', 'turba'),
             ('troupe', 'trupe'), ('herd', 'manada'), ('pride', 'alcateia'), ('flock', 'revoada'),
             ('flight', 'revoada'), ('school', 'cardume'), ('covey', 'bando'), ('nest', 'ninho'),
             ('brood', 'ninhada'), ('patrol', 'patrulha'), ('troop', 'tropa'), ('clutch', 'ninhada'),
             ('family', 'família'), ('swarms', 'enxames'), ('swarm', 'enxame'), ('domesticated', 'domesticado'),
             ('noncombatants', 'não combatentes'), ('leader', 'líder'), ('lieutenants', 'tenentes'),
             ('sergeants', 'sargentos'), ('sergeant', 'sargento'), ('captains', 'capitães'), ('adults', 'adultos'),
             ('young', 'jovens'), ('mixed', 'misto'), ('plus', 'mais'), ('per', 'por'), ('with', 'com'),
             ('crew', 'tripulação'), ('plague', 'praga'), ('and', 'e'), ('or', 'ou'), ('of', 'de'),
             ('any', 'qualquer')]
TREASURE_PT = [('As character', 'Como personagem'), ('Nonstandard (just its dagger)', 'Não padrão (só a adaga)'),
               ('Half standard', 'Metade do padrão'), ('possessions noted below', 'os pertences descritos'),
               ('+1 hide armor, +1 greatclub, and ring of protection +1',
                'gibão de peles +1, clava grande +1 e anel de proteção +1'),
               ('+5 Str bonus', 'bônus de For +5'), ('+1 flaming composite longbow', 'arco longo composto flamejante +1'),
               ('+4 half-plate armor', 'meia armadura +4'), ('Gargantuan +3 adamantine warhammer',
                                                            'martelo de guerra Imenso de adamante +3'),
               ('+1 vorpal greatsword', 'espada grande vorpal +1'), ('+1 flaming whip', 'chicote flamejante +1'),
               ('+3 longspear', 'lança longa +3'), ('+2 chain shirt barding', 'corselete de malha para montaria +2'),
               ('1d4 magic weapons', '1d4 armas mágicas'), ('rope', 'corda'),
               ('including equipment', 'inclui o equipamento'), ('including', 'inclui'), ('see text', 'veja o texto'),
               ('nonflammables only', 'só não inflamáveis'), ('gems only', 'só gemas'), ('honey only', 'só mel'),
               ('metal or stone only', 'só de metal ou pedra'), ('stone only', 'só de pedra'),
               ('no nonmetal or nonstone', 'só de metal ou pedra'), ('no scrolls', 'sem pergaminhos'),
               ('no items', 'sem itens'), ('1/10th', '1/10'),
               ('Triple standard', 'Triplo do padrão'), ('Double standard', 'Dobro do padrão'),
               ('Standard', 'Padrão'), ('None', 'Nenhum'), ('No coins', 'Sem moedas'),
               ('coins', 'moedas'), ('goods', 'bens'), ('items', 'itens'), ('double', 'dobro de'),
               ('standard', 'padrão'), ('plus', 'mais'), ('and', 'e')]


# What an immunity, resistance or vulnerability can be to: "resistance to acid 10, cold 10,
# and fire 10" is one entry although the stat block's commas split it.
LIST_ITEM = re.compile(r'^(?:and |or )?(acid|cold|fire|electricity|sonic|poison|petrification|paralysis|sleep|'
                       r'compulsion|fear|disease|charm|stunning|polymorph|death effects|ability damage|'
                       r'critical hits|energy drain|mind-affecting[\w .-]*|sonic resistance)\b[\w .+-]*$', re.I)
LIST_HEAD = re.compile(r'^(immunity to|immune to|resistance to|vulnerability to)\b', re.I)


ENERGY_WORD = r'(?:acid|cold|electricity|fire|sonic)'


def merge_lists(parts):
    out = []
    split = r';|,? (?=immunity to |spell resistance |vulnerability to )'
    for part in [p.strip() for whole in parts for p in re.split(split, whole) if p and p.strip()]:
        # "fire immunity", "acid and electricity resistance 20": the usual order.
        m = re.match(r'^((?:and )?' + ENERGY_WORD + r'(?:,? (?:and )?' + ENERGY_WORD + r')*) (immunity|resistance|vulnerability)( \d+)?$',
                     part, re.I)
        if m:
            words = m.group(1)
            # "acid, cold, electricity, fire, and sonic resistance 10": the bare words before belong here.
            while out and re.fullmatch(ENERGY_WORD, out[-1], re.I):
                words = out.pop() + ', ' + words
            kind = {'immunity': 'immunity to', 'resistance': 'resistance to', 'vulnerability': 'vulnerability to'}
            part = f'{kind[m.group(2).lower()]} {words}{m.group(3) or ""}'
        if out and LIST_ITEM.match(part) and LIST_HEAD.match(out[-1]) \
                and not re.search(r'\band \S+( \d+)?$', out[-1].split(',')[-1]):
            out[-1] = out[-1] + ', ' + part
        elif out and out[-1].lower() in ('resistance to', 'immunity to'):
            out[-1] = out[-1] + ' ' + part
        else:
            out.append(part)
    return out


def special_pt(text):
    """'Darkvision 60 ft.' -> ('Visão no Escuro', '18 m'); names of the table specials.tsv and
    of spells next, with a trailing number or bracket as the complement."""
    nome, compl = special_pt_words(text)
    if nome:
        # No comma before the last item in Portuguese lists.
        nome = re.sub(r', (e|ou) ', r' \1 ', nome)
    return nome, compl


def special_pt_words(text):
    low = text.lower().strip()
    table = SPECIALS_TABLE
    m = re.match(r'^(.*?)(?:\s+([+-]?\d.*|\(.*\)))?$', low)
    for key, rest in ((low, ''), (m.group(1), m.group(2) or '')):
        if key in table:
            return table[key], words_pt(text.strip()[len(text.strip()) - len(rest):].strip()) or None
        if key in SPELLS_LOWER:
            return SPELLS_LOWER[key], words_pt(text.strip()[len(text.strip()) - len(rest):].strip()) or None
    for pat, nome in SPECIAL_PT:
        # A pattern ending in a word stops at the word's end ("dr" is not the start of "drench").
        m = re.match(r'^' + pat + (r'(?![a-z])' if re.search(r'[\w)]$', pat) else '') + r'(.*)$', low)
        if m:
            rest = text.strip()[len(text.strip()) - len(m.group(m.lastindex)):].strip() if m.lastindex else ''
            if nome.endswith(' a '):
                return nome + words_pt(rest), None
            ft = re.match(r'^(\d+)\s*ft\.?$', rest)
            if ft:
                rest = str(ft_to_m(int(ft.group(1)))).replace('.0', '').replace('.', ',') + ' m'
            return nome, words_pt(rest) or None
    return text.strip(), None


# Familiars: the common ones (any arcane caster of level 1) and those the Improved Familiar
# feat opens at a given arcane caster level.
FAMILIARS = [('Bat', 'Comum', 1), ('Cat', 'Comum', 1), ('Hawk', 'Comum', 1), ('Lizard', 'Comum', 1),
             ('Owl', 'Comum', 1), ('Rat', 'Comum', 1), ('Raven', 'Comum', 1), ('Snake, Tiny Viper', 'Comum', 1),
             ('Toad', 'Comum', 1), ('Weasel', 'Comum', 1),
             ('Shocker Lizard', 'Aprimorado', 5), ('Stirge', 'Aprimorado', 5),
             ('Air Elemental, Small', 'Aprimorado', 7), ('Earth Elemental, Small', 'Aprimorado', 7),
             ('Fire Elemental, Small', 'Aprimorado', 7), ('Water Elemental, Small', 'Aprimorado', 7),
             ('Formian Worker', 'Aprimorado', 7), ('Homunculus', 'Aprimorado', 7), ('Imp', 'Aprimorado', 7),
             ('Pseudodragon', 'Aprimorado', 7), ('Quasit', 'Aprimorado', 7)]
# Special mounts of the paladin.
MOUNTS = ['Warhorse, Heavy', 'Pony, War']
# Riding animals: the common mounts and the exotic ones a rider needs the feat for.
COMMON_MOUNTS = ['Camel', 'Dog, Riding', 'Horse, Heavy', 'Horse, Light', 'Warhorse, Heavy', 'Warhorse, Light',
                 'Mule', 'Pony', 'Pony, War']
EXOTIC_MOUNTS = ['Elephant', 'Dire Wolf', 'Griffon', 'Hippogriff', 'Pegasus', 'Worg']


def familiars(monster_id):
    for eng, kind, level in FAMILIARS:
        OUT.add('animal', dict(ID=monster_id[eng], TIPO_FAMILIAR=kind, NIVEL_FAMILIAR=level))
    for eng in COMMON_MOUNTS + EXOTIC_MOUNTS + [m for m in MOUNTS if m not in COMMON_MOUNTS]:
        kinds = (['Com'] if eng in COMMON_MOUNTS else ['Ex'] if eng in EXOTIC_MOUNTS else []) + \
                (['Esp'] if eng in MOUNTS else [])
        OUT.add('animal', dict(ID=monster_id[eng], TIPO_MONT=','.join(kinds)))


def cr(text):
    t = (text or '').strip()
    m = re.match(r'^(\d+)/(\d+)', t)
    if m:
        return round(int(m.group(1)) / int(m.group(2)), 3)
    m = re.match(r'^(\d+)', t)
    return float(m.group(1)) if m else None


def number_child_rows():
    # Child tables have their own integer ids (the mirror writes shared creatures into them
    # from 10000 up), so rules rows are numbered from 1.
    for table in ('monstro_atq', 'monstro_prc', 'monstro_tal', 'monstro_item', 'especiais', 'classe_prc', 'classe_niv_tal',
                  'classe_arm', 'classe_niv', 'magias_cla'):
        for i, row in enumerate(OUT.tables.get(table, []), start=1):
            row['ID'] = i
            OUT.tables[table][i - 1] = dict(ID=i, **{k: v for k, v in row.items() if k != 'ID'})


# Missing fixed ids ---------------------------------------------------------------------

def missing_report():
    present = {}
    for table, rows in OUT.tables.items():
        if rows and 'ID' in rows[0]:
            present[table] = {r['ID'] for r in rows}
    missing = [(t, i, w) for (t, i), w in sorted(FIXED.items()) if i not in present.get(t, set())]
    path = os.path.join(ROOT, 'data', 'missing-fixed-ids.md')
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write('# Fixed ids without a row in the rules database\n\n')
        f.write('The program uses these rows by id, but the SRD data sets have no counterpart for them\n'
                '(or the counterpart could not be told apart with confidence). They are left to the\n'
                'hand-authored tables. Written by tools/importer/import.py from its own rows only;\n'
                'data/catalogue-report.sh on the built dd.dll lists what the whole database still lacks.\n\n')
        empty = sorted(t for t in ('acoes', 'listas', 'cenario', 'divindade', 'divdom', 'divrac', 'divcla',
                                   'planos', 'climatempo', 'nomes', 'per_cd', 'xp_nep', 'forma', 'invocacoes',
                                   'hsm', 'monstro_pln')
                       if not OUT.tables.get(t))
        f.write('Tables this importer does not fill (no SRD source; their rows are written by hand in '
                'data/rows/6*.sql): ' + ', '.join(empty) + '.\n')
        f.write('Columns left empty everywhere (the system\'s own tag languages or judgements): '
                'BENEFICIOS of every table, magias.FILTRO/AUTOMACAO/FRACASSO, talento.ID_ACAO/TEMPO/MAX, '
                'xppo.PO, especiais TESTE/HAB_CD/EFEITO.\n')
        current = None
        for t, i, w in missing:
            if t != current:
                f.write(f'\n## {t}\n\n| id | what the program expects of it |\n|---|---|\n')
                current = t
            f.write(f'| {i} | {w.replace("|", "/")} |\n')
    print(f'{len(missing)} fixed ids left without a row', file=sys.stderr)


def main():
    global SRD
    ap = argparse.ArgumentParser()
    ap.add_argument('--srd', default=SRD_PADRAO)
    args = ap.parse_args()
    SRD = args.srd
    load_fixed()
    db = load_andargor(SRD)
    os.makedirs(ROWS, exist_ok=True)

    sizes()
    damage_by_size(SRD)
    carrying_capacity(SRD)
    experience()
    bonus_types()
    item_ids = money_and_services()
    natural_attacks(item_ids)
    materials()
    item_abilities()
    items(db, item_ids)
    skills(db)
    feat_ids = Ids('talento')
    feats(db, feat_ids)
    feat_prerequisites(db)
    languages()
    class_ids = classes(db)
    class_features(db, feat_ids)
    creature_types(class_ids)
    schools()
    spell_id = spells(db)
    domains(db, spell_id)
    wizard_only_spells(db, spell_id)
    lowest = {}
    for r in OUT.tables['magias_cla']:
        lowest[r['ID_MAG']] = min(r['NIVEL'], lowest.get(r['ID_MAG'], 99))
    for r in OUT.tables['magias']:
        r['NIVEL'] = lowest.get(r['ID'])
    spell_names = {eng: next(r['MAGIA'] for r in OUT.tables['magias'] if r['ID'] == sid)
                   for eng, sid in spell_id.items()}
    SPELLS_LOWER.update({eng.lower(): nome for eng, nome in spell_names.items()})
    magic_items(SRD, item_ids, spell_names)
    templates()
    monster_ids = Ids('monstro')
    races(SRD, monster_ids, 'races.tsv')
    ARMOR_ALIAS.update({k: ITEM_ID[v] for k, v in ARMOR_WORDS.items()})
    familiars(creatures(SRD, monster_ids))
    # Races added later take creature ids after the SRD creatures, so no id moves.
    races(SRD, monster_ids, 'races_psionic.tsv')
    number_child_rows()

    OUT.write('01-rules.sql', ['tamanho', 'dano', 'carga', 'xppo', 'bonus', 'tipo'], 'Sizes, damage by size, loads, experience, bonus and creature types')
    OUT.write('02-items.sql', ['item', 'materiais', 'habilidades'], 'Item catalogue: money kinds, services, natural attacks, equipment, magic items')
    OUT.write('03-characters.sql', ['pericias', 'sinergias', 'talento', 'classe', 'classe_arm', 'classe_niv',
                                    'classe_niv_tal', 'classe_prc'], 'Skills, feats and classes')
    OUT.write('04-spells.sql', ['escola', 'dominio', 'magias', 'magias_cla'], 'Schools, domains, spells and powers')
    OUT.write('06-races.sql', ['idiomas', 'raca', 'raca_idm'], 'Languages and playable races')
    OUT.write('07-templates.sql', ['modelo', 'modelo_dv', 'modelo_tm'], 'Creature templates')
    OUT.write('05-creatures.sql', ['monstro', 'monstro_atq', 'monstro_item', 'monstro_prc', 'monstro_tal', 'especiais',
                                   'animal'],
              'Creatures and their attacks, skills, feats and special abilities')
    missing_report()
    save_report()


def save_report():
    """The stat blocks' save figures and movement modes, by creature name, for the data checks
    that recompute every creature's saves from its stored progressions and look for each mode."""
    path = os.path.join(ROOT, 'tests', 'data', 'criaturas-srd.tsv')
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write('# Saves as the SRD stat blocks give them (Fortitude, Reflexes, Will; - for none) and the\n'
                '# movement modes they list. Written by tools/importer/import.py; edit the importer, not this file.\n')
        for nome, figures, modes in sorted(SRD_SAVES):
            f.write(nome + '\t' + '\t'.join('-' if v is None else str(v) for v in figures) + '\t' +
                    ','.join(modes) + '\n')


SRD = None

if __name__ == '__main__':
    main()
