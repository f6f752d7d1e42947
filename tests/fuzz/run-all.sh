#!/bin/sh
# Runs every fuzz target in turn for SECONDS each (default 60), one at a time, on its
# seed corpus; fails when any target finds a crash, a leak, undefined behaviour, a
# timeout or an out-of-memory.
#   tests/fuzz/run-all.sh [SECONDS]
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
targets=$(cd "$here" && ls fuzz_*.cpp | sed 's/\.cpp$//')
# shellcheck disable=SC2086
"$here/build-fuzzers.sh" $targets
failed=""
for target in $targets; do
  echo "== $target: $seconds s"
  if ! "$here/run-fuzz.sh" "$target" "$seconds" >"$here/../../build-fuzz/$target.log" 2>&1; then
    failed="$failed $target"
    tail -n 60 "$here/../../build-fuzz/$target.log"
  fi
done
if [ -n "$failed" ]; then
  echo "fuzzing found faults in:$failed" >&2
  exit 1
fi
echo "fuzzing: no findings"
