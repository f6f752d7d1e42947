#!/usr/bin/env bash
# Builds the engine's tests (those that link no Qt) with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer into build-sanitize/ and runs them; any report fails.
# The fuzzers (tests/fuzz) build in the same folder.
#   tools/check-sanitize.sh [GTEST_FILTER]
source "$(dirname "$0")/common.sh"
mervo_ensure_packages
mervo_configure_sanitized

engine_tests=(tests_platform tests_text tests_reader tests_builder tests_html tests_search)
cmake --build "$MERVO_BUILD" -j "$(nproc)" --target "${engine_tests[@]}"

export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=()
for test in "${engine_tests[@]}"; do
  echo "check-sanitize: $test"
  "$MERVO_BUILD/bin/$test" --gtest_brief=1 ${1:+--gtest_filter="$1"} || failed+=("$test")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "check-sanitize: failed under the sanitizers: ${failed[*]}" >&2
  exit 1
fi
echo "check-sanitize: ${#engine_tests[@]} test programs clean"
