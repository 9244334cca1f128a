#!/usr/bin/env bash
# The include-floor rule on small trees: what it refuses and what it lets through, then the
# checkout itself.
set -uo pipefail
script=$1
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
falhas=0

# caso NOME ESPERADO(0 passes, 1 refused) FILE=INCLUDE...
caso() {
  local nome=$1 esperado=$2
  shift 2
  rm -rf "$raiz/src"
  local par arq inc
  for par in "$@"; do
    arq=${par%%=*}
    inc=${par#*=}
    mkdir -p "$raiz/$(dirname "$arq")"
    touch "$raiz/$arq"
    [[ $inc == - ]] || printf '#include "%s"\n' "$inc" >>"$raiz/$arq"
  done
  "$script" --root "$raiz" >/dev/null 2>&1
  local rc=$?
  if [[ $rc -ne $esperado ]]; then
    echo "FAIL: $nome (exit $rc, expected $esperado)"
    falhas=$((falhas + 1))
  fi
}

caso "an engine includes a lower engine" 0 src/character/A.cpp=B.h src/rules/B.h=-
caso "an engine includes a higher engine" 1 src/rules/A.cpp=B.h src/character/B.h=-
caso "the core includes the shell" 1 src/core/channel/A.cpp=B.h src/shell/base/B.h=-
caso "the core's libraries keep their order" 1 src/core/util/A.cpp=B.h src/core/data/B.h=-
caso "a form includes a higher part's engine" 0 src/combat/ui/A.cpp=B.h src/character/B.h=-
caso "an engine includes a form" 1 src/character/A.cpp=B.h src/combat/ui/B.h=-
caso "a form includes a lower part's form" 0 src/tabletop/ui/A.cpp=B.h src/character/ui/B.h=-
caso "a form includes a higher part's form" 1 src/character/ui/A.cpp=B.h src/tabletop/ui/B.h=-
caso "a form includes the start-up" 1 src/world/ui/A.cpp=B.h src/app/B.h=-
caso "the start-up includes anything" 0 src/app/A.cpp=B.h src/world/ui/B.h=-
caso "a name two folders share is the including folder's" 0 src/rules/A.cpp=Campos.h src/rules/Campos.h=- \
  src/world/Campos.h=-
caso "a path include is followed" 1 src/rules/A.cpp=../character/B.h src/character/B.h=-

"$script" >/dev/null || { echo "FAIL: the checkout"; falhas=$((falhas + 1)); }
[[ $falhas -eq 0 ]] && echo "include floors: every case holds"
exit $((falhas > 0))
