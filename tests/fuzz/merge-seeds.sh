#!/bin/sh
# Merges the working corpora that run-fuzz.sh grows (build-sanitize/corpus/FUZZER) into
# the seed corpora kept in the repository (tests/fuzz/corpus/FUZZER): only the inputs
# that reach code the seeds do not are added (libFuzzer's -merge=1). CI fuzzes each
# target briefly from its seeds, so commit the new seeds after a long local run:
#   tests/fuzz/run-fuzz.sh fuzz_lexer 600 && tests/fuzz/merge-seeds.sh fuzz_lexer
#   tests/fuzz/merge-seeds.sh [FUZZER...]      (default: every target with a working corpus)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${MERVO_SANITIZE_BUILD:-$root/build-sanitize}
if [ $# -eq 0 ]; then
  [ -d "$build/corpus" ] || { echo "merge-seeds: no working corpus in $build/corpus; run run-fuzz.sh first" >&2; exit 2; }
  set -- $(ls "$build/corpus")
fi
"$here/build-fuzzers.sh" "$@"
for fuzzer in "$@"; do
  seeds="$here/corpus/$fuzzer"
  mkdir -p "$seeds"
  before=$(ls "$seeds" | wc -l)
  "$build/bin/$fuzzer" -merge=1 -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    "$seeds" "$build/corpus/$fuzzer" >"$build/merge-$fuzzer.log" 2>&1 ||
    { cat "$build/merge-$fuzzer.log" >&2; exit 1; }
  echo "merge-seeds: $fuzzer: $(($(ls "$seeds" | wc -l) - before)) new seed(s) in tests/fuzz/corpus/$fuzzer"
done
