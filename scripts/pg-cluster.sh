#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests.
#   scripts/pg-cluster.sh start DIR [--bench]
#                                     initdb + pg_ctl start in DIR on a free port;
#                                     prints the conninfo of its superuser. --bench
#                                     keeps fsync on, with commits as durable as
#                                     the SQLite files' (synchronous_commit off)
#   scripts/pg-cluster.sh stop DIR    stops it (quietly when it is not running)
#   scripts/pg-cluster.sh cpu DIR     CPU-seconds (user + sys) the running cluster has
#                                     spent so far, its ended backends included
# PostgreSQL refuses to run as root: as root the cluster runs as the "postgres"
# system user the package creates (or "tavro-pg", created when missing).
set -euo pipefail
cmd=${1:-}; dir=${2:-}; mode=${3:-}
[[ -n "$cmd" && -n "$dir" ]] || { echo "usage: $0 start|stop|cpu DIR" >&2; exit 2; }
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[[ -x "$bin/initdb" ]] || { echo "PostgreSQL server binaries not found (package postgresql)" >&2; exit 1; }

as_owner() {
  if [[ $(id -u) -eq 0 ]]; then runuser -u "$owner" -- "$@"; else "$@"; fi
}
owner=$(id -un)
if [[ $(id -u) -eq 0 ]]; then
  if id postgres >/dev/null 2>&1; then owner=postgres
  else
    id tavro-pg >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin tavro-pg
    owner=tavro-pg
  fi
fi

case "$cmd" in
start)
  mkdir -p "$dir"
  [[ $(id -u) -eq 0 ]] && chown "$owner" "$dir"
  as_owner "$bin/initdb" -D "$dir/data" -U tavro --auth=trust --encoding=UTF8 --locale=C >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; exit 1; }
  # Unix socket only (listen_addresses empty): the port just names the socket in DIR.
  port=$((20000 + RANDOM % 20000))
  # Sized for many test processes at once; durability is not needed for tests.
  durability="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  [[ "$mode" == --bench ]] && durability="-c synchronous_commit=off"
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-p $port -k $dir -c listen_addresses='' -c max_connections=400 $durability -c shared_buffers=64MB" \
    start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
  echo "host=$dir port=$port user=tavro dbname=postgres"
  ;;
stop)
  [[ -f "$dir/data/postmaster.pid" ]] && as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  ;;
cpu)
  # The postmaster is no child of whoever started it, so /usr/bin/time never sees it.
  pid=$(head -1 "$dir/data/postmaster.pid")
  tck=$(getconf CLK_TCK)
  awk -v t="$tck" '{s += $14 + $15 + $16 + $17} END {printf "%.0f\n", s / t}' \
    "/proc/$pid/stat" $(for c in $(pgrep -P "$pid"); do echo "/proc/$c/stat"; done)
  ;;
*) echo "usage: $0 start|stop|cpu DIR" >&2; exit 2 ;;
esac
