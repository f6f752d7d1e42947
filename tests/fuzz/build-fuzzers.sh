#!/bin/sh
# Builds the libFuzzer targets with clang under AddressSanitizer and UBSan into
# build-fuzz at the repository root (installing clang and its runtime when missing).
#   tests/fuzz/build-fuzzers.sh [TARGET...]      (default: every fuzz target)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

# The packages the fuzzers need beyond the ordinary build's.
if ! command -v clang++ >/dev/null 2>&1 || ! dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null | grep -q 'install ok'; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVO_FUZZ=ON \
  -DMERVO_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
if [ $# -eq 0 ]; then
  set -- $(cd "$root/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi
cmake --build "$build" -j2 --target "$@"
