#!/usr/bin/env bash
# rebaseline.sh MERVO_CLI [NAME...]: rewrites expected/NAME.txt from the current
# layout. Review `git diff tests/layout/expected` before committing the result.
set -euo pipefail
cli=$(realpath "$1"); shift
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -eq 0 ]; then set -- $(cd "$here/input" && ls *.htm | sed 's/\.htm$//'); fi
for name in "$@"; do
  input=$here/input/$name.htm
  args=$(sed -n '1s/^<!-- args: \(.*\) -->.*/\1/p' "$input")
  QT_QPA_PLATFORM=offscreen "$cli" layout "$input" --fixed-metrics $args > "$here/expected/$name.txt"
  echo "rebaselined $name"
done
