#!/usr/bin/env bash
# Builds the search tests, whose scanner and read-ahead run on threads of their own,
# with clang under ThreadSanitizer into build-tsan/ and runs them; any report fails.
#   tools/check-tsan.sh [GTEST_FILTER]
source "$(dirname "$0")/common.sh"
mervo_ensure_packages
MERVO_BUILD=${MERVO_TSAN_BUILD:-$MERVO_ROOT/build-tsan}
MERVO_BENCHMARKS=OFF
mervo_use_clang
mervo_configure -DMERVO_SANITIZE=thread

cmake --build "$MERVO_BUILD" -j "$(nproc)" --target tests_search

# Known false positives, if any, are listed with the reason in tools/tsan.supp.
export TSAN_OPTIONS="second_deadlock_stack=1 suppressions=$MERVO_ROOT/tools/tsan.supp"
if ! "$MERVO_BUILD/bin/tests_search" --gtest_brief=1 ${1:+--gtest_filter="$1"}; then
  echo "check-tsan: tests_search failed under ThreadSanitizer" >&2
  exit 1
fi
echo "check-tsan: tests_search clean"
