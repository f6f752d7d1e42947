#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy on the .cpp files added or changed (renames
# alone do not count) since a base commit, and fails on any finding.
#   tools/check-tidy.sh [BASE]     BASE defaults to the commit named in .ci/tidy-base
# It reads the compile flags from build/compile_commands.json, so build first (./test.sh).
source "$(dirname "$0")/common.sh"
mervo_ensure_packages "${MERVO_CI_PACKAGES[@]}"
cd "$MERVO_ROOT"

base=${1:-$(cat .ci/tidy-base)}
database="$MERVO_BUILD/compile_commands.json"
if [ ! -f "$database" ]; then
  echo "check-tidy: $database is missing; build first with ./test.sh" >&2
  exit 2
fi

mapfile -t changed < <(git diff --name-only --diff-filter=AM -M "$base" HEAD -- '*.cpp')
files=()
for file in "${changed[@]}"; do
  # Files outside this build (the clang-only fuzzers) have no flags to check them with.
  if grep -qF "\"file\": \"$MERVO_ROOT/$file\"" "$database"; then
    files+=("$file")
  else
    echo "check-tidy: not in this build, skipped: $file"
  fi
done
if [ ${#files[@]} -eq 0 ]; then
  echo "check-tidy: no changed .cpp files since $base"
  exit 0
fi

echo "check-tidy: checking ${#files[@]} changed .cpp file(s) since $base"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# One clang-tidy per file, as many at once as there are cores; each writes its own log.
printf '%s\0' "${files[@]}" | MERVO_BUILD=$MERVO_BUILD LOGS=$logs xargs -0 -P "$(nproc)" -n 1 sh -c '
  log="$LOGS/$(printf %s "$1" | tr / _).log"
  clang-tidy --quiet -p "$MERVO_BUILD" "$1" >"$log" 2>&1 || echo "$1" >>"$LOGS/failed"' _

if [ ! -s "$logs/failed" ]; then
  echo "check-tidy: no findings"
  exit 0
fi
while IFS= read -r file; do
  grep -v '^[0-9]* warnings\? .*generated\.$\|^Suppressed [0-9]* warnings\|^Use -header-filter\|^Error while processing' \
    "$logs/$(printf %s "$file" | tr / _).log"
done <"$logs/failed"
echo "check-tidy: findings in $(wc -l <"$logs/failed") file(s):" >&2
sed 's/^/  /' "$logs/failed" >&2
exit 1
