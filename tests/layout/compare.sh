#!/usr/bin/env bash
# compare.sh MERVO_CLI INPUT.htm EXPECTED.txt
# The first line of INPUT may hold "<!-- args: --width 300 -->" with extra options.
set -euo pipefail
cli=$1 input=$2 expected=$3
args=$(sed -n '1s/^<!-- args: \(.*\) -->.*/\1/p' "$input")
actual=$("$cli" layout "$input" --fixed-metrics $args)
if ! diff -u "$expected" <(printf '%s\n' "$actual"); then
  echo "layout of $(basename "$input") differs from $(basename "$expected")" >&2
  exit 1
fi
