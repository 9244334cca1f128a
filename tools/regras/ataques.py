#!/usr/bin/env python3
"""Writes the saves of creature special attacks:

    data/rows/97-ataques-especiais.sql   TESTE ("FOR", "REF", "VON"), HAB_CD (the ability
                                         the DC is based on, or the DC itself), EFEITO
                                         ("Anula", "Reduz", "Parcial", "Desacredita") and the
                                         damage dice of the special attacks whose text in the
                                         open rules names a save

    python3 tools/regras/ataques.py [--srd /work/shared/srd]

The texts are the ability descriptions of the open rules' race files (PCGen conversion),
keyed "Creature ~ Ability"; creatures are found by the English name the importer gave them,
abilities by the importer's table of special abilities. Every update must change a row, or
the build stops (CHECK of the temporary table).
"""

import argparse
import json
import os
import re
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comum import base_db as _base_db, importer, lit  # noqa: E402


def base_db():
    return _base_db('97-ataques')


ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ROWS = os.path.join(ROOT, 'data', 'rows')
OUT = os.path.join(ROWS, '97-ataques-especiais.sql')

SAVE = {'Fortitude': 'FOR', 'Reflex': 'REF', 'Will': 'VON'}
BASE = {'Strength': 'FOR', 'Dexterity': 'DES', 'Constitution': 'CON', 'Intelligence': 'INT',
        'Wisdom': 'SAB', 'Charisma': 'CAR'}


def read_save(desc):
    """(save, dc basis, effect, dice count, die) of an ability text, or None."""
    m = re.search(r'\b(Fortitude|Reflex|Will)\b(?: save)?[^.]{0,20}?\bDC (\d+)|\bDC (\d+) (Fortitude|Reflex|Will)\b', desc)
    if not m:
        return None
    save = SAVE[m.group(1) or m.group(4)]
    dc = m.group(2) or m.group(3)
    b = re.search(r'save DC is (Strength|Dexterity|Constitution|Intelligence|Wisdom|Charisma)-based', desc)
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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--srd', default='/work/shared/srd')
    args = ap.parse_args()
    imp = importer()
    tr = imp.pt_map('monsters.tsv')
    data = json.load(open(os.path.join(args.srd, 'srd35-html-monsters', 'monsters.json'), encoding='utf-8'))
    db = base_db()
    by_name = {n: i for i, n in db.execute('SELECT ID, MONSTRO FROM monstro')}
    eng = {}
    for m in data:
        e = m['name']
        nome = tr.get(e, (None, None))[1] or imp.monster_pattern(e, tr)
        eng.setdefault(e.lower(), by_name[nome])
        p = e.split(', ')
        if len(p) == 2:
            eng.setdefault(f'{p[1]} {p[0]}'.lower(), by_name[nome])
    table = imp.SPECIALS_TABLE
    attacks = {}
    for i, mon, nome in db.execute("SELECT ID, ID_MON, NOME FROM especiais WHERE AQ = 'A' AND ID_MON IS NOT NULL"):
        attacks.setdefault((mon, nome), []).append(i)

    found, out = {}, []
    files = ['basics/rsrd_abilities_race.lst', 'psionics/rsrd_abilities_race.lst']
    for f in files:
        for line in open(os.path.join(args.srd, 'pcgen-rsrd', 'rsrd', f), encoding='utf-8', errors='replace'):
            if line.startswith('#'):
                continue
            cols = line.rstrip('\n').split('\t')
            key = next((c[4:] for c in cols if c.startswith('KEY:')), cols[0])
            desc = next((c[5:] for c in cols if c.startswith('DESC:')), '')
            if ' ~ ' not in key or not desc:
                continue
            who, what = key.split(' ~ ', 1)
            cid = eng.get(who.lower()) or eng.get(who.lower().replace('daeva', 'deva')) \
                or eng.get(re.sub(r'^(.+?) \((.+)\)$', r'\2 \1', who).lower())
            nome = table.get(what.lower()) or table.get(re.sub(r'\s*\(.*\)$', '', what).lower())
            if nome is None:
                try:
                    nome = imp.special_pt(what)[0]
                except NameError:
                    nome = None
            if cid is None or nome is None or (cid, nome) not in attacks:
                continue
            s = read_save(desc)
            if s:
                found[(cid, nome)] = s
    w = out.append
    w('-- Saves of creature special attacks. Written by tools/regras/ataques.py: change it and run it')
    w('-- again. Every update must change a row; a row renamed or moved stops the build.')
    w('')
    w('CREATE TEMP TABLE ataque_guarda (linhas INTEGER CHECK (linhas >= 1));')
    for (cid, nome), (save, basis, efeito, qtd, dado) in sorted(found.items()):
        sets = [f'TESTE = {lit(save)}', f'HAB_CD = {lit(basis)}', f'EFEITO = {lit(efeito)}']
        if qtd:
            sets.append(f'QTD_DADO = coalesce(QTD_DADO, {lit(qtd)})')
            sets.append(f'DADO = coalesce(DADO, {lit(dado)})')
        w(f"UPDATE especiais SET {', '.join(sets)} WHERE ID_MON = {cid} AND AQ = 'A' AND NOME = {lit(nome)};")
        w('INSERT INTO ataque_guarda VALUES (changes());')
    w('DROP TABLE ataque_guarda;')
    open(OUT, 'w', encoding='utf-8').write('\n'.join(out) + '\n')
    print(len(found), 'attacks')


if __name__ == '__main__':
    main()
