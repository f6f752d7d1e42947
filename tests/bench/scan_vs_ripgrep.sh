#!/usr/bin/env bash
# Compares the file scanner with ripgrep on a public corpus of HTML files (Python's
# documentation, Debian package python3.11-doc): both must list the same files, and the
# script prints the wall times and their ratio (scanner / ripgrep), warm page cache.
#
#   tests/bench/scan_vs_ripgrep.sh [MERVO_CLI [CORPUS_DIR]]
#   environment: WORD1, WORD2 (the two words), RUNS (timed runs per command, default 11)
#
# Installs ripgrep and python3.11-doc with apt-get when they are missing (needs root).
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cli=${1:-$root/build/bin/mervo-cli}
corpus=${2:-/usr/share/doc/python3.11/html}
word1=${WORD1:-lambda}
word2=${WORD2:-generator}
runs=${RUNS:-11}

source "$root/tests/bench/ripgrep_and_python_docs.sh"

# ripgrep set to see what the scanner sees: hidden and ignored files (-uu), links to
# files (-L; the corpus has no links to directories), every byte as text (-a), and
# case folded for ASCII letters only (--no-unicode).
rgopts=(-l -F -i -uu -L -a --no-unicode)
mervo_or() { "$cli" scan "$corpus" --or "$word1" "$word2"; }
mervo_and() { "$cli" scan "$corpus" --and "$word1" "$word2"; }
rg_or() { rg "${rgopts[@]}" -e "$word1" -e "$word2" "$corpus" 2>/dev/null; }
# AND as two passes: the files with the first word, searched for the second.
rg_and() {
    rg "${rgopts[@]}" -0 -e "$word1" "$corpus" 2>/dev/null | xargs -0 -r rg "${rgopts[@]}" -e "$word2" 2>/dev/null
}

# Median wall time of a command in milliseconds, after one warm-up run.
median_ms() {
    "$@" >/dev/null
    local times=() i start
    for ((i = 0; i < runs; i++)); do
        start=$EPOCHREALTIME
        "$@" >/dev/null
        times+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

status=0
echo "corpus: $corpus ($(find "$corpus" -type f | wc -l) files), words: '$word1' '$word2', median of $runs runs"
for kind in or and; do
    mervo_list=$(mervo_$kind | sed 's/ $//' | LC_ALL=C sort)
    rg_list=$(rg_$kind | LC_ALL=C sort)
    if [ "$mervo_list" != "$rg_list" ]; then
        echo "--$kind: the file lists differ:"
        diff <(echo "$mervo_list") <(echo "$rg_list") | head -20
        status=1
        continue
    fi
    m=$(median_ms mervo_$kind)
    r=$(median_ms rg_$kind)
    awk -v k="$kind" -v n="$(grep -c . <<<"$mervo_list")" -v m="$m" -v r="$r" 'BEGIN {
        ratio = m / r
        printf "--%-3s %4d files  mervo-cli scan %8.2f ms  rg %8.2f ms  ratio %.2f %s\n", k, n, m, r, ratio,
               ratio <= 1.5 ? "(within 1.5)" : "(above 1.5)"
    }'
done
exit $status
