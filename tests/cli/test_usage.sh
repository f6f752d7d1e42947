#!/usr/bin/env bash
# mervo-cli without a command prints its usage to stderr and exits 2; --help exits 0.
set -uo pipefail
cli=$1
out=$("$cli" 2>&1 >/dev/null); code=$?
[ $code -eq 2 ] || { echo "expected exit 2 without a command, got $code"; exit 1; }
grep -q '^usage: mervo-cli COMMAND' <<<"$out" || { echo "no usage line: $out"; exit 1; }
"$cli" --help | grep -q '^usage: mervo-cli' || { echo "--help printed no usage"; exit 1; }
"$cli" no-such-command 2>/dev/null; code=$?
[ $code -eq 2 ] || { echo "expected exit 2 for an unknown command, got $code"; exit 1; }
echo "1 passed, 0 failed"
