#!/usr/bin/env bash
# Races `mervo-cli layout FILE > /dev/null` (Qt canvas) against `links2 -dump -width 100`
# on three inputs it generates itself:
#   prose   about 10 MB: the bodies of Debian's python3.11-doc pages joined into one body
#   tables  about 2 MB: tables nested three deep, with text, links and spans
#   scripts about 5 MB: long paragraphs of Latin, Greek, Cyrillic, Hebrew and CJK text
# The two programs run alternately, RUNS times each, so that both see the same load on a
# noisy machine. Prints the median wall time of each, the median of the per-pair ratios
# (mervo-cli / links2) and each program's peak resident memory per MB of HTML.
#
#   tests/bench/layout_vs_links2.sh [BUILD_BIN_DIR]      (default: build/bin)
#   environment: RUNS (pairs per input, default 7), KEEP=DIR keeps the inputs in DIR,
#                MERVO_ARGS (extra arguments for mervo-cli layout, e.g. --no-dump)
#
# Installs links2, python3.11-doc and GNU time with apt-get when they are missing (needs root).
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$root/build/bin}
runs=${RUNS:-7}
cli=$bin/mervo-cli
docs=/usr/share/doc/python3.11/html
read -r -a mervo_args <<<"${MERVO_ARGS:-}"

if [ ! -x "$cli" ]; then
    echo "no mervo-cli at $cli: build it first (cmake --build build --target mervo-cli)" >&2
    exit 2
fi
source "$root/tests/bench/install_tools.sh"
bench_install links2 python3.11-doc time

if [ -n "${KEEP:-}" ]; then
    work=$KEEP
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
python3 "$root/tests/bench/make_layout_inputs.py" "$docs" "$work" || { echo "could not write the inputs" >&2; exit 2; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# Runs a command once; prints "milliseconds peak-KiB".
measure() {
    local start end kib
    start=$EPOCHREALTIME
    /usr/bin/time -o "$work/peak" -f %M "$@" >/dev/null 2>&1
    end=$EPOCHREALTIME
    kib=$(tail -n 1 "$work/peak")
    awk -v a="$start" -v b="$end" -v k="$kib" 'BEGIN { printf "%.3f %d\n", (b - a) * 1000, k }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-8s %7s  %10s %10s  %6s  %12s %12s\n' input MB "mervo ms" "links2 ms" ratio "mervo MiB/MB" "links2 MiB/MB"
for name in prose tables scripts; do
    page=$work/$name.html
    bytes=$(stat -c %s "$page")
    # One warm-up run of each, so both read the file from the page cache.
    "$cli" layout "$page" "${mervo_args[@]}" >/dev/null 2>&1
    links2 -dump -width 100 "$page" >/dev/null 2>&1
    : >"$work/$name.runs"
    for ((i = 0; i < runs; i++)); do
        read -r m_ms m_kib < <(measure "$cli" layout "$page" "${mervo_args[@]}")
        read -r l_ms l_kib < <(measure links2 -dump -width 100 "$page")
        echo "$m_ms $l_ms $m_kib $l_kib" >>"$work/$name.runs"
    done
    m_med=$(awk '{ print $1 }' "$work/$name.runs" | median)
    l_med=$(awk '{ print $2 }' "$work/$name.runs" | median)
    ratio=$(awk '{ print $1 / $2 }' "$work/$name.runs" | median)
    m_mem=$(awk '{ print $3 }' "$work/$name.runs" | median)
    l_mem=$(awk '{ print $4 }' "$work/$name.runs" | median)
    awk -v n="$name" -v b="$bytes" -v m="$m_med" -v l="$l_med" -v r="$ratio" -v mm="$m_mem" -v lm="$l_mem" \
        'BEGIN { mb = b / 1e6; printf "%-8s %7.2f  %10.1f %10.1f  %6.2f  %12.1f %12.1f\n", n, mb, m, l, r, mm / 1024 / mb, lm / 1024 / mb }'
done
echo "median of $runs alternating runs each; ratio = median of mervo-cli / links2 per pair"
