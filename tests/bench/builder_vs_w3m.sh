#!/usr/bin/env bash
# Compares reading and laying out HTML with w3m: the same generated 10 MB document
# (bench_builder --write-document) is rendered by `w3m -dump` and by
# `mervo-cli layout` with the fixed metrics and with the Qt canvas, each run as a whole
# program (start-up, reading, layout, output). Prints median wall times, MB/s and the
# ratio to w3m, then the in-process figures of bench_builder.
#
#   tests/bench/builder_vs_w3m.sh [BUILD_BIN_DIR]      (default: build/bin)
#   environment: RUNS (timed runs per command, default 5), WIDTH (default 800)
#
# Installs w3m with apt-get when it is missing (needs root).
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$root/build/bin}
runs=${RUNS:-5}
width=${WIDTH:-800}
cli=$bin/mervo-cli
bench=$bin/bench_builder

for program in "$cli" "$bench"; do
    if [ ! -x "$program" ]; then
        echo "no $program: build it first (MERVO_BENCHMARKS=ON ./test.sh, or cmake -B build -DMERVO_BUILD_BENCHMARKS=ON and cmake --build build --target mervo-cli bench_builder)" >&2
        exit 2
    fi
done
source "$root/tests/bench/install_tools.sh"
bench_install w3m

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
page=$work/generated.htm
"$bench" --write-document "$page" || { echo "could not write the document" >&2; exit 2; }
bytes=$(stat -c %s "$page")
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# Median wall time of a command in milliseconds, after one warm-up run.
median_ms() {
    "$@" >/dev/null 2>&1
    local times=() i start
    for ((i = 0; i < runs; i++)); do
        start=$EPOCHREALTIME
        "$@" >/dev/null 2>&1
        times+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

# w3m's columns for the same width at the fixed metrics' 6 pixels per character.
cols=$((width / 6))
w3m_ms=$(median_ms w3m -dump -T text/html -cols "$cols" "$page")
fixed_ms=$(median_ms "$cli" layout "$page" --fixed-metrics --width "$width")
qt_ms=$(median_ms "$cli" layout "$page" --width "$width")

report() {  # name milliseconds
    awk -v n="$1" -v ms="$2" -v b="$bytes" -v w="$w3m_ms" \
        'BEGIN { printf "%-34s %9.1f ms %8.1f MB/s  %5.2f x w3m time\n", n, ms, b / 1e6 / (ms / 1000), ms / w }'
}
echo "document: $bytes bytes, width $width pixels ($cols columns for w3m), median of $runs runs"
report "w3m -dump" "$w3m_ms"
report "mervo-cli layout --fixed-metrics" "$fixed_ms"
report "mervo-cli layout (Qt canvas)" "$qt_ms"
echo
echo "in process (bench_builder):"
"$bench" --benchmark_format=console 2>/dev/null | grep -E '^BM_|^Benchmark|^-'
