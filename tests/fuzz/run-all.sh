#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60) on its seed corpus, as many at
# once as there are cores; fails when any target finds a crash, a leak, undefined
# behaviour, a timeout or an out-of-memory.
#   tests/fuzz/run-all.sh [SECONDS]
set -euo pipefail
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
build=${MERVO_SANITIZE_BUILD:-$(cd "$here/../.." && pwd)/build-sanitize}
mapfile -t targets < <(cd "$here" && ls fuzz_*.cpp | sed 's/\.cpp$//')
"$here/build-fuzzers.sh" "${targets[@]}"

logs="$build/fuzz-logs"
rm -rf "$logs"
mkdir -p "$logs"
echo "fuzzing: ${#targets[@]} targets, $seconds s each, $(nproc) at a time"
printf '%s\n' "${targets[@]}" | MERVO_FUZZ_BUILT=1 xargs -P "$(nproc)" -I{} sh -c '
  if "$1/run-fuzz.sh" "$2" "$3" >"$4/$2.log" 2>&1; then
    echo "== $2: $(tail -n 1 "$4/$2.log")"
  else
    echo "== $2: FAILED"
    echo "$2" >>"$4/failed"
  fi' _ "$here" {} "$seconds" "$logs"
if [ -s "$logs/failed" ]; then
  while IFS= read -r target; do
    echo "== $target (last lines of $logs/$target.log):"
    tail -n 60 "$logs/$target.log"
  done <"$logs/failed"
  echo "fuzzing found faults in: $(tr '\n' ' ' <"$logs/failed")" >&2
  exit 1
fi
echo "fuzzing: no findings"
