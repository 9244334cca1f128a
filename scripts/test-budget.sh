#!/usr/bin/env bash
# Runs ./test on a fresh clone of this repository's HEAD, without the compiler
# cache, and checks its CPU time (user + sys, build and tests together) against
# the budget. A tool for developers, not part of ./test: timings on a shared
# machine are noisy, so run it on a quiet one.
#
#   scripts/test-budget.sh [--cpus LIST] [--budget MINUTES] [--keep]
#     --cpus 0,1      pin the whole run to these cores (taskset), as a 2-core CI would
#     --budget 45     CPU-minutes allowed (default 45)
#     --keep          keep the clone and its build afterwards
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cpus= budget=45 keep=
while [[ $# -gt 0 ]]; do
  case $1 in
    --cpus) cpus=$2; shift 2 ;;
    --budget) budget=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "usage: $0 [--cpus LIST] [--budget MINUTES] [--keep]" >&2; exit 2 ;;
  esac
done
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (package time)" >&2; exit 1; }
work=$(mktemp -d /tmp/tavro-budget.XXXXXX)
[[ -z $keep ]] && trap 'rm -rf "$work"' EXIT
git clone -q --no-local "$root" "$work/tavro"
mkdir -p "$work/times"

# Peak memory in use on the machine while the run lasts, less what was in use before.
mem_used() { awk '/^MemTotal/ {t=$2} /^MemAvailable/ {a=$2} END {print int((t - a) / 1024)}' /proc/meminfo; }
before=$(mem_used)
( peak=0; while :; do m=$(mem_used); ((m > peak)) && peak=$m && echo "$peak" > "$work/peak"; sleep 1; done ) &
sampler=$!

run=(./test)
[[ -n $cpus ]] && run=(taskset -c "$cpus" ./test)
export TAVRO_TIMES="$work/times" TAVRO_NO_CCACHE=1 CCACHE_DISABLE=1
[[ -n $cpus ]] && export TAVRO_JOBS=$(( $(tr ',' '\n' <<<"$cpus" | wc -l) ))
status=0
( cd "$work/tavro" && /usr/bin/time -v -o "$work/times/all.txt" "${run[@]}" ) >"$work/test.log" 2>&1 || status=$?
kill "$sampler" 2>/dev/null || true

field() { sed -nE "s/^\s*$2: *//p" "$1" | head -1; }
cpu() { awk -v u="$(field "$1" 'User time \(seconds\)')" -v s="$(field "$1" 'System time \(seconds\)')" 'BEGIN {printf "%.0f", u + s}'; }
printf '%-10s %10s %12s\n' phase wall CPU-seconds
for p in configure build tests timed all; do
  f="$work/times/$p.txt"
  [[ -f $f ]] || continue
  printf '%-10s %10s %12s\n' "$p" "$(field "$f" 'Elapsed \(wall clock\) time \(h:mm:ss or m:ss\)')" "$(cpu "$f")"
done
# The PostgreSQL cluster runs detached from ./test, so its time is read apart and added.
pg=$(cat "$work/times/pg-cluster.txt" 2>/dev/null || echo 0)
printf '%-10s %10s %12s\n' pg-cluster - "$pg"
echo "peak memory in use during the run: $(( $(cat "$work/peak" 2>/dev/null || echo "$before") - before )) MiB above the $before MiB before it"
tail -3 "$work/test.log"
total=$(( $(cpu "$work/times/all.txt") + pg ))
echo "CPU time (all + pg-cluster): $total s of the $((budget * 60)) s budget ($budget CPU-minutes)"
[[ -n $keep ]] && echo "kept: $work"
if [[ $status -ne 0 ]]; then
  echo "./test failed (exit $status); see the log above" >&2
  [[ -n $keep ]] || tail -40 "$work/test.log" >&2
  exit "$status"
fi
(( total <= budget * 60 )) || { echo "over budget" >&2; exit 1; }
