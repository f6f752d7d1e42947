#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UBSan into
# build-sanitize/ at the repository root (installing clang and its runtime when
# missing), the build tools/check-sanitize.sh runs the engine tests in.
#   tests/fuzz/build-fuzzers.sh [TARGET...]      (default: every fuzz target)
source "$(dirname "$0")/../../tools/common.sh"
mervo_ensure_packages
mervo_configure_sanitized >/dev/null
if [ $# -eq 0 ]; then
  set -- $(cd "$MERVO_ROOT/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi
cmake --build "$MERVO_BUILD" -j "$(nproc)" --target "$@"
