#!/usr/bin/env bash
# What snippets cost: the whole search with its results page (mervo-cli search) with
# --snippets against the same search without, on Python's HTML documentation (Debian
# package python3.11-doc), for a word found in most files. The two commands run
# alternately, warm page cache; the script prints the medians and their ratio. Words
# that are common in the text but rarer in the markup cost differently: give several.
#
#   tests/bench/snippets_cost.sh [MERVO_CLI [CORPUS_DIR]]
#   environment: WORD (default python; several, blank-separated, are measured in turn
#   within each run), RUNS (timed runs per command, default 15)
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
search() { local w=$1; shift; "$cli" search "$corpus" --mask '*.htm' "$@" "$w" >"$work/page.$w.htm"; }
now_ms() { awk -v t="$EPOCHREALTIME" 'BEGIN { printf "%.3f", t * 1000 }'; }
median() { sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

read -r -a words <<<"$word"
for w in "${words[@]}"; do
    search "$w"
    search "$w" --snippets
    : >"$work/plain.$w"
    : >"$work/snippets.$w"
done
for ((i = 0; i < runs; i++)); do
    for w in "${words[@]}"; do
        a=$(now_ms); search "$w"; b=$(now_ms); search "$w" --snippets; c=$(now_ms)
        awk -v a="$a" -v b="$b" 'BEGIN { print b - a }' >>"$work/plain.$w"
        awk -v a="$b" -v b="$c" 'BEGIN { print b - a }' >>"$work/snippets.$w"
    done
done
for w in "${words[@]}"; do
    awk -v w="$w" -v p="$(median <"$work/plain.$w")" -v s="$(median <"$work/snippets.$w")" \
        -v lines="$(wc -l <"$work/page.$w.htm")" 'BEGIN {
        printf "%-10s search+page %8.2f ms  with --snippets %8.2f ms (%d lines)  ratio %5.2f\n", w, p, s, lines, s / p
    }'
done
