"""Helpers the rules-data scripts share: the rules database up to a file, the open-rules
importer and SQL literals."""

import glob
import importlib.util
import os
import sqlite3

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ROWS = os.path.join(ROOT, 'data', 'rows')


def base_db(antes):
    """The rules database as built from the schema and the row files whose names sort before
    `antes`: a script reads the rows written before its own file, never its previous output."""
    db = sqlite3.connect(':memory:')
    db.executescript(open(os.path.join(ROOT, 'data', 'schema.sql'), encoding='utf-8').read())
    for f in sorted(glob.glob(os.path.join(ROWS, '*.sql'))):
        if os.path.basename(f) >= antes:
            continue
        db.executescript(open(f, encoding='utf-8').read())
    return db


def importer():
    spec = importlib.util.spec_from_file_location('importador', os.path.join(ROOT, 'tools', 'importer', 'import.py'))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def lit(v, vazio_nulo=False):
    """An SQL literal: NULL, a number as written, or a quoted text. With `vazio_nulo` an empty
    text is NULL too."""
    if v is None or (vazio_nulo and v == ''):
        return 'NULL'
    if isinstance(v, (int, float)):
        return repr(v)
    return "'" + str(v).replace("'", "''") + "'"
