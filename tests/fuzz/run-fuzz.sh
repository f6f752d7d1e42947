#!/bin/sh
# Builds the libFuzzer targets and runs one of them for a while.
#   tests/fuzz/run-fuzz.sh [FUZZER] [SECONDS]      (defaults: fuzz_lexer, 60)
# The working corpus grows in build-sanitize/corpus/FUZZER, starting from the seeds kept
# in tests/fuzz/corpus/FUZZER; any crashing input goes to build-sanitize/artifacts/FUZZER/.
# Exits non-zero on any finding. tests/fuzz/merge-seeds.sh adds what the working corpus
# reaches beyond the seeds to them.
set -eu

fuzzer=${1:-fuzz_lexer}
seconds=${2:-60}
case $fuzzer in
  fuzz_*) ;;
  *) echo "run-fuzz.sh: not a fuzzer name: $fuzzer" >&2; exit 2 ;;
esac
case $seconds in
  ''|*[!0-9]*) echo "run-fuzz.sh: seconds must be a number: $seconds" >&2; exit 2 ;;
esac

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${MERVO_SANITIZE_BUILD:-$root/build-sanitize}
# run-all.sh builds every target before it starts several runs at once.
[ -n "${MERVO_FUZZ_BUILT:-}" ] || "$here/build-fuzzers.sh" "$fuzzer"

corpus="$build/corpus/$fuzzer"
artifacts="$build/artifacts/$fuzzer/"
mkdir -p "$corpus" "$artifacts"
seeds="$here/corpus/$fuzzer"
[ -d "$seeds" ] || seeds=""
# The HTML targets mutate with the reader's tags and attributes in hand.
dict=""
case $fuzzer in
  fuzz_lexer|fuzz_builder|fuzz_document|fuzz_summary|fuzz_visible_text) dict="-dict=$here/html.dict" ;;
esac

# shellcheck disable=SC2086
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  "$build/bin/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 $dict -artifact_prefix="$artifacts" "$corpus" $seeds
