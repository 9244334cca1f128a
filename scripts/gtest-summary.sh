#!/usr/bin/env bash
# Adds up the GoogleTest XML reports of a run: CTest counts whole programs, this
# line counts the tests inside them.
set -euo pipefail
dir=${1:?usage: gtest-summary.sh <folder of xml reports>}
tests=0 failures=0 errors=0 skipped=0 files=0
for f in "$dir"/*.xml; do
  [[ -e $f ]] || continue
  line=$(grep -m1 '<testsuites ' "$f") || continue
  files=$((files + 1))
  for k in tests failures errors; do
    v=$(sed -nE "s/.* $k=\"([0-9]+)\".*/\1/p" <<<"$line")
    printf -v "$k" '%d' $(( ${!k} + ${v:-0} ))
  done
  s=$(grep -c '<skipped' "$f" || true)
  skipped=$((skipped + s))
done
failed=$((failures + errors))
echo "GoogleTest: $tests tests in $files runs"
echo "$((tests - failed - skipped)) passed, $failed failed, $skipped skipped"
[[ $files -gt 0 && $failed -eq 0 ]]
