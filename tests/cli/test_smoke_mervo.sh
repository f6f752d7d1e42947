#!/usr/bin/env bash
# The real program under Xvfb: mervo opens its main window "MERVO" on the sample
# collection; a second start hands over, exits 0 and opens no second window.
# Needs Xvfb (xvfb) and xwininfo (x11-utils).
set -uo pipefail
cli=$1
src=$2
work=$3
mervo=$(dirname "$cli")/mervo
[ -x "$mervo" ] || { echo "mervo not found beside $cli"; exit 1; }
for tool in Xvfb xwininfo; do
  command -v $tool >/dev/null || { echo "$tool is not installed"; exit 1; }
done
rm -rf "$work"
mkdir -p "$work/home"
export MERVO_HOME="$work/home" MERVO_INSTANCE_NAME="mervo-smoke-$$" MERVO_SOURCES="$src" MERVO_EXE="$mervo"
unset QT_QPA_PLATFORM

source "$src/tests/cli/xvfb_session.sh"
trap stop_xvfb EXIT
start_xvfb "$work"
for _ in $(seq 1 100); do
  xwininfo -root >/dev/null 2>&1 && break
  sleep 0.1
done

bash -s <<'INNER'
set -uo pipefail
# Lines of the window tree for main windows of mervo (not its 1x1 helper windows).
main_windows() { xwininfo -root -tree 2>/dev/null | grep '"MERVO[^"]*": ("mervo"' | grep -v ' 1x1+' ; }

"$MERVO_EXE" "$MERVO_SOURCES/samples/index.htm" >"$MERVO_HOME/first.log" 2>&1 &
first=$!
for _ in $(seq 1 300); do
  [ -n "$(main_windows)" ] && break
  kill -0 $first 2>/dev/null || { echo "mervo ended early:"; cat "$MERVO_HOME/first.log"; exit 1; }
  sleep 0.1
done
[ -n "$(main_windows)" ] || { echo "no MERVO window appeared"; kill $first; exit 1; }

timeout 30 "$MERVO_EXE" "$MERVO_SOURCES/samples/index.htm" second-argument >/dev/null 2>&1
code=$?
[ $code -eq 0 ] || { echo "second start exited $code"; kill $first; exit 1; }
sleep 0.5
count=$(main_windows | wc -l)
[ "$count" -eq 1 ] || { echo "expected one main window, found $count"; kill $first; exit 1; }
kill -0 $first 2>/dev/null || { echo "the first instance ended"; exit 1; }

kill $first
wait $first 2>/dev/null
exit 0
INNER
code=$?
[ $code -eq 0 ] || { echo "smoke test failed"; exit 1; }
echo "1 passed, 0 failed"
