#!/usr/bin/env bash
# No folder of src/ includes a header of a folder on a higher floor (docs/architecture.md,
# "Floors"). Engines stand on their folder's floor; every `ui` folder stands above all the
# engines, in the same order among the forms, so a form may use any part's engine but an
# engine never reaches a form, and a form never reaches a form of a part above its own.
#
#   scripts/check-layers.sh          every source under src/ (what CI runs; about a second)
#   scripts/check-layers.sh --graph  also prints the arrows between the folders, with counts
#   scripts/check-layers.sh --root D checks the src/ under D instead (the rule's own test)
#
# Quoted includes are found by their path, else by their file name among src/'s headers
# (the build's include folders are flat); a name two folders share is taken from the
# including folder when it has one. Angle-bracket includes are outside the house.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec python3 - "$root" "$@" <<'EOF'
import collections, os, re, sys

root, args = sys.argv[1], sys.argv[2:]
if "--root" in args:
    root = os.path.abspath(args[args.index("--root") + 1])
# Lowest first. The core's libraries have their own order; a folder's `ui` is its forms.
ORDEM = ["core/util", "core/record", "core/ini", "core/channel", "core/data",
         "shell", "rules", "combat", "campaign", "creatures", "character", "tabletop", "world", "app"]
FORMAS = {"rules", "combat", "campaign", "creatures", "character", "tabletop", "world"}

def andar(caminho):
    """(floor, label) of a path under src/, or None outside the layout."""
    partes = caminho.split("/")
    if len(partes) < 3 or partes[0] != "src":
        return None
    topo = partes[1]
    if topo == "core":
        pasta = "core/" + partes[2] if len(partes) > 3 else None
        if pasta not in ORDEM:
            return None
        return ORDEM.index(pasta), pasta
    if topo not in ORDEM:
        return None
    i = ORDEM.index(topo)
    if topo in FORMAS and "ui" in partes[2:-1]:
        # Above every engine, below the program's start-up.
        return len(ORDEM) - 1 + i, topo + "/ui"
    if topo == "app":
        return 2 * len(ORDEM), "app"
    return i, topo

os.chdir(root)
arquivos, cabecalhos = [], collections.defaultdict(list)
for pasta, subpastas, nomes in os.walk("src"):
    subpastas.sort()
    for n in sorted(nomes):
        c = os.path.join(pasta, n)
        if n.endswith((".h", ".hpp")):
            cabecalhos[n].append(c)
        if n.endswith((".h", ".hpp", ".cpp")):
            arquivos.append(c)

incluir = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

def alvo(origem, nome):
    direto = os.path.normpath(os.path.join(os.path.dirname(origem), nome))
    if os.path.isfile(direto):
        return direto
    cands = [c for c in cabecalhos.get(os.path.basename(nome), []) if c.endswith("/" + nome) or "/" not in nome]
    if not cands:
        return None  # generated (ui_*.h, moc) or outside src/
    mesmo = [c for c in cands if c.split("/")[1] == origem.split("/")[1]]
    return (mesmo or cands)[0]

erros, setas = [], collections.Counter()
for a in arquivos:
    de = andar(a)
    if de is None:
        continue
    with open(a, encoding="utf-8", errors="replace") as f:
        for linha, texto in enumerate(f, 1):
            m = incluir.match(texto)
            if not m:
                continue
            t = alvo(a, m.group(1))
            para = andar(t) if t else None
            if para is None or para[1] == de[1]:
                continue
            setas[(de[1], para[1])] += 1
            if para[0] > de[0]:
                erros.append(f"{a}:{linha}: {de[1]} includes {t} ({para[1]}, a higher floor)")

if "--graph" in args:
    for (x, y), n in sorted(setas.items()):
        print(f"{x} -> {y}: {n}")
for e in erros:
    print(e, file=sys.stderr)
if erros:
    print(f"check-layers: {len(erros)} include(s) reach a higher floor; move the file to the floor it "
          "serves or the header down to the floor its users share (docs/architecture.md)", file=sys.stderr)
    sys.exit(1)
print(f"check-layers: {len(arquivos)} sources, no include reaches a higher floor")
EOF
