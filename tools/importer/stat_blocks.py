#!/usr/bin/env python3
"""The printed numbers of the SRD monster stat blocks, for the creatures test that builds
every catalogue creature and compares it with its stat block.

    python3 tools/importer/stat_blocks.py [--srd ../shared/srd]

Reads srd35-html-monsters/monsters.json, finds each creature's catalogue id through the
importer's name tables (pt/monsters.tsv and the names it builds from parts), the rows it
wrote (data/rows/05-creatures.sql) and the hand files after them, and writes tests/creatures/dados/blocos-srd.tsv with the
data set's licence beside it (blocos-srd.OGL.txt). Standard library only; a rerun on the same
data writes the same bytes.

One line per stat block, tab-separated:

    english name, catalogue id, armour class, touch, flat-footed, Fort, Ref, Will, attacks

A value the stat block does not print is "-" (a save a creature has not: "none"). The attacks
are the full attack routine: its alternatives (" or ") joined by " | ", the attacks of one
alternative (" and ", ",") by " ; ", each "count name bonuses damage" where bonuses are
"+16/+11" ("-" when the block prints none) and damage is "2d8+13", "1d6", a bare number, or
"-" for none. A routine ending in " ..." prints only its first attacks (the true dragons'
block gives the bite alone; the rest come from the table by size).
"""
import argparse
import glob
import importlib.util
import json
import os
import re
import shutil
import sqlite3
import sys

# The SRD folder sits beside the checkout.
SRD_PADRAO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'shared', 'srd'))

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, 'tests', 'creatures', 'dados', 'blocos-srd.tsv')
LICENCE = os.path.join(ROOT, 'tests', 'creatures', 'dados', 'blocos-srd.OGL.txt')


def importer():
    """The importer as a module, for its name tables and the names it builds from parts."""
    sys.path.insert(0, HERE)
    spec = importlib.util.spec_from_file_location('tavro_importer', os.path.join(HERE, 'import.py'))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def catalogue_ids():
    """Portuguese name (as the importer wrote it) -> id of the creature in the built catalogue:
    the rows loaded in name order as the build loads them, following the hand files that move
    a creature to a fixed id."""
    db = sqlite3.connect(':memory:')
    rows = sorted(glob.glob(os.path.join(ROOT, 'data', 'rows', '*.sql')))
    with open(os.path.join(ROOT, 'data', 'schema.sql'), encoding='utf-8') as f:
        db.executescript(f.read())
    names = {}
    for path in rows:
        with open(path, encoding='utf-8') as f:
            db.executescript(f.read())
        if os.path.basename(path) == '05-creatures.sql':
            names = {nome: i for i, nome in db.execute('SELECT ID, MONSTRO FROM monstro')}
            db.executescript('CREATE TEMP TABLE blocos_movidas (ANTIGO INTEGER, NOVO INTEGER);'
                             'CREATE TEMP TRIGGER blocos_move AFTER UPDATE OF ID ON monstro '
                             'BEGIN INSERT INTO blocos_movidas VALUES (OLD.ID, NEW.ID); END;')
    moves = dict(db.execute('SELECT ANTIGO, NOVO FROM blocos_movidas ORDER BY rowid'))
    final = {i for (i,) in db.execute('SELECT ID FROM monstro')}
    out = {}
    for nome, i in names.items():
        seen = set()
        while i in moves and i not in seen:
            seen.add(i)
            i = moves[i]
        if i in final:
            out[nome] = i
    return out


def clean(text):
    t = (text or '').replace('\u2013', '-').replace('\u2014', '-').replace('\u2212', '-')
    t = t.replace('\uf0d7', 'x').replace('\u00d7', 'x').replace('*', '')
    return re.sub(r'\s+', ' ', t).strip()


def first_int(pattern, text):
    m = re.search(pattern, text)
    return str(int(m.group(1))) if m else '-'


def armour(text):
    t = clean(text)
    total = first_int(r'^(?:AC\s*)?(-?\d+)', t)
    return total, first_int(r'touch (-?\d+)', t), first_int(r'flat-?\s?footed (-?\d+)', t)


def saves(text):
    t = clean(text)
    out = []
    for key in ('Fort', 'Ref', 'Will'):
        m = re.search(key + r'\.?\s*([+-]?\d+|-)', t)
        out.append('-' if not m else ('none' if m.group(1) == '-' else '%+d' % int(m.group(1))))
    return out


def balanced(text, start):
    """The text inside the parenthesis that opens at start, and the index after it."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == '(':
            depth += 1
        elif text[i] == ')':
            depth -= 1
            if depth == 0:
                return text[start + 1:i], i + 1
    return text[start + 1:], len(text)


def split_outside(text, pattern):
    """Splits on pattern where it is not inside parentheses."""
    parts, depth, last = [], 0, 0
    i = 0
    while i < len(text):
        c = text[i]
        if c == '(':
            depth += 1
        elif c == ')':
            depth = max(0, depth - 1)
        elif depth == 0:
            m = re.compile(pattern).match(text, i)
            if m and m.end() > i:
                parts.append(text[last:i])
                last = i = m.end()
                continue
        i += 1
    parts.append(text[last:])
    return [p.strip() for p in parts if p.strip()]


def damage(inner):
    """'2d8+13/19-20 plus poison' -> '2d8+13'; '1 plus ...' -> '1'; no figure -> '-'."""
    t = inner.replace(' ', '')
    m = re.match(r'^(\d+d\d+)([+-]\d+)?', t)
    if m:
        return m.group(1) + (('%+d' % int(m.group(2))) if m.group(2) and int(m.group(2)) else '')
    m = re.match(r'^(\d+)(?![\d.d])', t)
    return m.group(1) if m else '-'


def attack(part):
    """'2 claws +7 melee (1d6+5)' -> '2 claws +7 1d6+5'; None when it is no attack."""
    p = re.sub(r'^(and|or)\s+', '', part.strip())
    p = re.sub(r'([A-Za-z])([+-]\d)', r'\1 \2', p)
    p = re.sub(r'(melee|ranged),\s*\(', r'\1 (', p)
    sw = re.match(r'^swarm\s*\(', p, re.IGNORECASE)
    if sw:
        inner, _ = balanced(p, sw.end() - 1)
        return '1 swarm - ' + damage(inner)
    m = re.match(r'^(?:(\d+)\s+)?(.*?)\s*([+-]\d+(?:/[+-]\d+)*)\s*(?:(?:melee|ranged)(?:\s+touch)?(?:\s+attack)?\s*)?(?=\(|$)',
                 p, re.IGNORECASE)
    if m and m.group(2).strip():
        count, name, bonus = m.group(1), m.group(2), m.group(3)
    else:
        # "+58 claw (4d6+16) melee": the bonus before the name.
        m = re.match(r'^(?:(\d+)\s+)?([+-]\d+(?:/[+-]\d+)*)\s+([A-Za-z][A-Za-z -]*?)\s*(?=\(|$)', p)
        if not m:
            return None
        count, bonus, name = m.group(1), m.group(2), m.group(3)
    rest = p[m.end():].lstrip()
    dmg = '-'
    if rest.startswith('('):
        inner, _ = balanced(rest, 0)
        dmg = damage(inner)
    name = re.sub(r'\s+(melee|ranged)(\s+touch)?$', '', name.strip(), flags=re.IGNORECASE)
    name = re.sub(r'\s+', ' ', name).strip() or '-'
    bonus = '/'.join('%+d' % int(b) for b in bonus.split('/'))
    return '%s %s %s %s' % (count or '1', name.lower(), bonus, dmg)


def routine(full, single):
    text = clean(full)
    partial = False
    if not text or text == '-':
        text, partial = clean(single), True
        if not text or text == '-':
            return '-'
    text = re.sub(r'(melee|ranged),\s*\(', r'\1 (', text)   # "Slam+2 melee, (1d6+1)"
    groups = []
    for alt in split_outside(text, r'(?:;\s*)?\bor\s+'):
        atks = [a for a in (attack(x) for x in split_outside(alt, r'\s+and\s+|[,;]\s*')) if a]
        if atks:
            groups.append(' ; '.join(atks))
    if not groups:
        return '-'
    out = ' | '.join(groups)
    return out + ' ...' if partial else out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--srd', default=SRD_PADRAO)
    args = ap.parse_args()
    imp = importer()
    tr = imp.pt_map('monsters.tsv')
    ids = catalogue_ids()
    src = os.path.join(args.srd, 'srd35-html-monsters')
    with open(os.path.join(src, 'monsters.json'), encoding='utf-8') as f:
        data = json.load(f)
    lines = ['# The printed armour class, saves and full attack of every SRD 3.5 monster stat block, with the',
             '# catalogue id of the creature the importer made of it. Open Game Content (blocos-srd.OGL.txt).',
             '# Written by tools/importer/stat_blocks.py; rerun it, do not edit this file.',
             '# name\tid\tac\ttouch\tflat-footed\tfort\tref\twill\tattacks']
    seen = set()
    for m in data:
        eng = m['name']
        if eng in seen:
            continue
        seen.add(eng)
        nome = tr.get(eng, (None, None))[1] or imp.monster_pattern(eng, tr)
        cid = ids.get(nome)
        row = [eng, str(cid) if cid else '-', *armour(m['armor_class']), *saves(m['saves']),
               routine(m['full_attack'], m['attack'])]
        lines.append('\t'.join(row))
    with open(OUT, 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(lines) + '\n')
    shutil.copyfile(os.path.join(src, 'LICENSE-OGL.txt'), LICENCE)
    print(f'{len(lines) - 4} stat blocks, {sum(1 for l in lines[4:] if l.split(chr(9))[1] != "-")} with a catalogue id')


if __name__ == '__main__':
    main()
