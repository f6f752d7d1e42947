#!/usr/bin/env bash
# What snippets cost: the whole search with its results page (mervo-cli search) with
# --snippets against the same search without, on Python's HTML documentation (Debian
# package python3.11-doc), for a word found in most files. The two commands run
# alternately, warm page cache; the script prints the medians and their ratio.
#
#   tests/bench/snippets_cost.sh [MERVO_CLI [CORPUS_DIR]]
#   environment: WORD (default python), RUNS (timed runs per command, default 15)
#
# Installs python3.11-doc with apt-get when it is missing (needs root).
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cli=${1:-$root/build/bin/mervo-cli}
corpus=${2:-/usr/share/doc/python3.11/html}
word=${WORD:-python}
runs=${RUNS:-15}

source "$root/tests/bench/ripgrep_and_python_docs.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
search() { "$cli" search "$corpus" --mask '*.htm' "$@" "$word" >"$work/page.htm"; }
now_ms() { awk -v t="$EPOCHREALTIME" 'BEGIN { printf "%.3f", t * 1000 }'; }
median() { sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

search
search --snippets
: >"$work/plain" ; : >"$work/snippets"
for ((i = 0; i < runs; i++)); do
    a=$(now_ms); search; b=$(now_ms); search --snippets; c=$(now_ms)
    awk -v a="$a" -v b="$b" 'BEGIN { print b - a }' >>"$work/plain"
    awk -v a="$b" -v b="$c" 'BEGIN { print b - a }' >>"$work/snippets"
done
awk -v w="$word" -v p="$(median <"$work/plain")" -v s="$(median <"$work/snippets")" \
    -v lines="$(wc -l <"$work/page.htm")" 'BEGIN {
    printf "%-10s search+page %8.2f ms  with --snippets %8.2f ms (%d lines)  ratio %5.2f\n", w, p, s, lines, s / p
}'
