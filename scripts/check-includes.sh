#!/usr/bin/env bash
# Each source must compile on its own: the unity batches of ./test and ./run hide a missing
# include whenever a batch neighbour brings the header in, and a build without batches (a
# packager's, an IDE's) then fails. This compiles sources alone, syntax only.
#
#   scripts/check-includes.sh            the sources changed since the commit in
#                                        scripts/includes-checked (what CI runs)
#   scripts/check-includes.sh --all      every source; on success it records HEAD there
#   scripts/check-includes.sh FILE...    the files named
#
# TAVRO_JOBS sets the parallel compiles (all cores by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=build/includes
jobs=${TAVRO_JOBS:-$(nproc)}
marca=scripts/includes-checked

todos=
arquivos=()
if [[ ${1:-} == --all ]]; then
  todos=1
elif [[ $# -gt 0 ]]; then
  arquivos=("$@")
else
  base=$(tr -d '[:space:]' <"$marca")
  if ! git cat-file -e "$base^{commit}" 2>/dev/null; then
    echo "check-includes: $base (in $marca) is not in this clone's history; checking every source" >&2
    todos=1
  else
    mapfile -t arquivos < <(git diff --name-only --diff-filter=AMR "$base" HEAD -- 'src/*.cpp' 'server/*.cpp' \
      'tests/*.cpp' 'bench/*.cpp' 'tools/*.cpp' | while read -r f; do [[ -f $f ]] && echo "$f"; done)
  fi
fi
if [[ -z $todos && ${#arquivos[@]} -eq 0 ]]; then
  echo "check-includes: no source changed since $(cat "$marca")"
  exit 0
fi

flags=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRO_BUILD_BENCH=ON -DCMAKE_UNITY_BUILD=OFF -DTAVRO_PCH=OFF
  -DTAVRO_TEST_PCH=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER=)
if command -v clang++ >/dev/null && command -v clang >/dev/null; then
  flags+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
cmake -S . -B "$build" "${flags[@]}" >/dev/null
# No source includes what moc or uic write, so nothing is built: only the compile commands are read.

lista=$(mktemp)
trap 'rm -f "$lista"' EXIT
python3 - "$build/compile_commands.json" "$root" "$todos" "${arquivos[@]}" >"$lista" <<'EOF'
import json, os, shlex, sys
comandos, raiz, todos, pedidos = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
pedidos = {os.path.realpath(os.path.join(raiz, p)) for p in pedidos}
vistos = set()
for c in json.load(open(comandos)):
    arq = os.path.realpath(c["file"])
    if not arq.startswith(raiz + os.sep) or "/build/" in arq[len(raiz):] or arq in vistos:
        continue
    if not todos and arq not in pedidos:
        continue
    vistos.add(arq)
    args = shlex.split(c["command"])
    # The same compile, syntax only: no object, no dependency file.
    saida = []
    pula = False
    for a in args:
        if pula:
            pula = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            pula = True
            continue
        if a in ("-MD", "-MMD"):
            continue
        saida.append(a)
    saida.insert(1, "-fsyntax-only")
    print(c["directory"] + "\t" + os.path.relpath(arq, raiz) + "\t" + shlex.join(saida))
EOF
total=$(wc -l <"$lista")
falhas=$(mktemp -d)
export falhas
# One line per source: its folder, its name, its command.
xargs -d '\n' -P "$jobs" -I{} bash -c '
  IFS=$'"'"'\t'"'"' read -r dir arq cmd <<<"$1"
  if ! (cd "$dir" && eval "$cmd") >"$falhas/$(echo "$arq" | tr / _).txt" 2>&1; then
    echo "$arq" >>"$falhas/lista"
  else
    rm -f "$falhas/$(echo "$arq" | tr / _).txt"
  fi' _ {} <"$lista"
if [[ -s $falhas/lista ]]; then
  echo "check-includes: $(wc -l <"$falhas/lista") of $total sources do not compile on their own:" >&2
  sort "$falhas/lista" | while read -r f; do
    echo "--- $f" >&2
    grep -m3 'error:' "$falhas/$(echo "$f" | tr / _).txt" >&2 || head -5 "$falhas/$(echo "$f" | tr / _).txt" >&2
  done
  rm -rf "$falhas"
  exit 1
fi
rm -rf "$falhas"
echo "check-includes: $total sources compile on their own"
if [[ -n $todos ]]; then
  git rev-parse HEAD >"$marca"
fi
