#!/usr/bin/env bash
# Checks every tracked C++ file against the root .clang-format; lists the files that
# differ and fails if there are any. Fix one with: clang-format -i FILE
source "$(dirname "$0")/common.sh"
mervo_ensure_packages "${MERVO_CI_PACKAGES[@]}"
cd "$MERVO_ROOT"

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
# One run for the whole tree is quick; only when it fails, find the files one by one.
if clang-format --dry-run --Werror "${files[@]}" >/dev/null 2>&1; then
  echo "check-format: all ${#files[@]} C++ files are formatted"
  exit 0
fi

drifted=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || drifted+=("$file")
done

echo "check-format: ${#drifted[@]} file(s) differ from .clang-format:" >&2
printf '  %s\n' "${drifted[@]}" >&2
exit 1
