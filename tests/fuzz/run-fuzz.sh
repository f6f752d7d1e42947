#!/bin/sh
# Builds the libFuzzer targets with clang and runs one of them for a while.
#   tests/fuzz/run-fuzz.sh [FUZZER] [SECONDS]      (defaults: fuzz_lexer, 60)
# The build goes to build-fuzz at the repository root; the corpus to
# build-fuzz/corpus/FUZZER, and any crashing input to build-fuzz/artifacts/.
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

root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "run-fuzz.sh: clang++ is needed" >&2
  exit 2
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVO_FUZZ=ON \
  -DMERVO_BUILD_BENCHMARKS=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" -j2 --target "$fuzzer"

corpus="$build/corpus/$fuzzer"
artifacts="$build/artifacts/"
mkdir -p "$corpus" "$artifacts"
# Seed the corpus with the repository's own HTML so the fuzzer starts from real pages.
for page in "$root"/samples/*.htm "$root"/samples/*.html "$root"/tests/layout/input/*.htm; do
  [ -f "$page" ] && cp "$page" "$corpus/" || true
done

UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$build/bin/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -artifact_prefix="$artifacts" "$corpus"
