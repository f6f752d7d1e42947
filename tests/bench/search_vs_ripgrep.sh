#!/usr/bin/env bash
# Times the whole search with its results page (mervo-cli search) against ripgrep
# listing the same files (rg -l -F -i) on Python's HTML documentation (Debian package
# python3.11-doc), for a word found in most files and for a rare one, and the time to
# lay out the page that was built (mervo-cli layout). The two programs run alternately,
# warm page cache; the script prints medians and ratios (search / ripgrep).
#
#   tests/bench/search_vs_ripgrep.sh [MERVO_CLI [CORPUS_DIR]]
#   environment: COMMON, RARE (the two words), RUNS (timed runs per command, default 15)
#
# Installs ripgrep and python3.11-doc with apt-get when they are missing (needs root).
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cli=${1:-$root/build/bin/mervo-cli}
corpus=${2:-/usr/share/doc/python3.11/html}
common=${COMMON:-python}
rare=${RARE:-zoneinfo}
runs=${RUNS:-15}

source "$root/tests/bench/ripgrep_and_python_docs.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Both look at the HTML files only ("*.htm" also finds ".html"), hidden and ignored files
# included, links to files followed, every byte as text, ASCII case folding.
rgopts=(-l -F -i -uu -L -a --no-unicode -g '*.htm' -g '*.html')
mervo_search() { "$cli" search "$corpus" --mask '*.htm' "$1" >"$work/page.htm"; }
rg_list() { rg "${rgopts[@]}" -e "$1" "$corpus" >"$work/rg.txt" 2>/dev/null; }
layout_page() { "$cli" layout "$work/page.htm" >/dev/null; }

now_ms() { awk -v t="$EPOCHREALTIME" 'BEGIN { printf "%.3f", t * 1000 }'; }
median() { sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

status=0
echo "corpus: $corpus ($(find "$corpus" -name '*.htm*' -type f | wc -l) HTML files), median of $runs alternating runs"
echo "(a shared, busy 2-core machine: expect noise)"
for word in "$common" "$rare"; do
    mervo_search "$word"
    rg_list "$word"
    found=$(sed -n 's#.*<H1>\([0-9]*\) documents\{0,1\} found</H1>.*#\1#p' "$work/page.htm")
    listed=$(grep -c . "$work/rg.txt")
    if [ "$found" != "$listed" ]; then
        echo "'$word': the page counts $found documents, ripgrep lists $listed files"
        status=1
    fi
    : >"$work/m" ; : >"$work/r" ; : >"$work/l"
    for ((i = 0; i < runs; i++)); do
        a=$(now_ms); mervo_search "$word"; b=$(now_ms); rg_list "$word"; c=$(now_ms); layout_page; d=$(now_ms)
        awk -v a="$a" -v b="$b" 'BEGIN { print b - a }' >>"$work/m"
        awk -v a="$b" -v b="$c" 'BEGIN { print b - a }' >>"$work/r"
        awk -v a="$c" -v b="$d" 'BEGIN { print b - a }' >>"$work/l"
    done
    awk -v w="$word" -v n="$found" -v m="$(median <"$work/m")" -v r="$(median <"$work/r")" \
        -v l="$(median <"$work/l")" -v lines="$(wc -l <"$work/page.htm")" 'BEGIN {
        printf "%-10s %4d documents  search+page %8.2f ms  rg %8.2f ms  ratio %5.2f  layout of the page (%d lines) %8.2f ms\n",
               w, n, m, r, m / r, lines, l
    }'
done
exit $status
