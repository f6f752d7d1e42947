#!/usr/bin/env bash
# Times printing the generated 10 MB document (bench_builder --write-document) into a
# PDF with `mervo-cli print`, as a whole program run (start-up, reading, layout for the
# screen, the printing copy, its layout for the page and every page drawn), and for
# comparison `mervo-cli layout` of the same page. Prints median wall times, pages and
# the PDF's size.
#
#   tests/bench/print_pdf.sh [BUILD_BIN_DIR]      (default: build/bin)
#   environment: RUNS (timed runs, default 3)
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$root/build/bin}
runs=${RUNS:-3}
cli=$bin/mervo-cli
bench=$bin/bench_builder

for program in "$cli" "$bench"; do
    if [ ! -x "$program" ]; then
        echo "no $program: build it first (MERVO_BENCHMARKS=ON ./test.sh, or cmake -B build -DMERVO_BUILD_BENCHMARKS=ON and cmake --build build --target mervo-cli bench_builder)" >&2
        exit 2
    fi
done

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

pages=$("$cli" print "$page" --pdf "$work/out.pdf" 2>/dev/null)
pdf_bytes=$(stat -c %s "$work/out.pdf")
print_ms=$(median_ms "$cli" print "$page" --pdf "$work/out.pdf")
layout_ms=$(median_ms "$cli" layout "$page" --width 774)
echo "document: $bytes bytes; PDF: $pages, $pdf_bytes bytes; median of $runs runs"
awk -v ms="$print_ms" -v b="$bytes" 'BEGIN { printf "%-30s %9.1f ms %8.1f MB/s\n", "mervo-cli print --pdf", ms, b / 1e6 / (ms / 1000) }'
awk -v ms="$layout_ms" -v b="$bytes" 'BEGIN { printf "%-30s %9.1f ms %8.1f MB/s\n", "mervo-cli layout (Qt canvas)", ms, b / 1e6 / (ms / 1000) }'
