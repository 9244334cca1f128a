#!/usr/bin/env bash
# Prints the row count of every table of a rules database and the ids the program uses as
# constants that still have no row.
#   data/catalogue-report.sh build/test/data/dd.dll [tools/importer/fixed_ids.tsv]
set -euo pipefail
db=${1:?usage: $0 dd.dll [fixed_ids.tsv]}
here=$(cd "$(dirname "$0")" && pwd)
fixed=${2:-$here/../tools/importer/fixed_ids.tsv}
[ -f "$db" ] || { echo "no such file: $db" >&2; exit 1; }

echo "Rows per table"
sqlite3 -readonly "$db" "select name from sqlite_master where type in ('table','view') order by name" |
while read -r t; do
  printf '  %-16s %7s\n' "$t" "$(sqlite3 -readonly "$db" "select count(*) from \"$t\"")"
done

# One statement: load the fixed ids into a temporary table and list those without a row.
sql=$(awk -F'\t' '!/^#/ && NF >= 2 { printf "insert into f values(%c%s%c,%d);\n", 39, $1, 39, $2 }' "$fixed")
tables=$(awk -F'\t' '!/^#/ && NF >= 2 { print $1 }' "$fixed" | sort -u)
query="create temp table f(t text, i integer); $sql"
first=1
for t in $tables; do
  [ $first = 1 ] && first=0 || query="$query union all"
  query="$query select t, i from f where t = '$t' and i not in (select ID from \"$t\")"
  [ $first = 0 ] && true
done
query="$query order by 1, 2;"
missing=$(sqlite3 -readonly -separator ' ' "$db" "$query")
total=$(awk -F'\t' '!/^#/ && NF >= 2' "$fixed" | wc -l)
count=$(printf '%s' "$missing" | grep -c . || true)
echo
echo "Fixed ids without a row: $count of $total"
printf '%s\n' "$missing" | awk 'NF { if ($1 != t) { if (t) printf "\n"; t = $1; printf "  %s:", t } printf " %s", $2 } END { if (t) printf "\n" }'
