#!/usr/bin/env bash
# End to end under Xvfb: mervo opens the sample collection's index page; a synthesized
# mouse click on its first link opens the linked page, whose title then shows in the
# window caption. The link is found by clicking down a column of the page until the
# caption changes (a click on plain text only moves the selection).
# Needs Xvfb (xvfb) and xdotool.
set -uo pipefail
cli=$1
src=$2
work=$3
mervo=$(dirname "$cli")/mervo
[ -x "$mervo" ] || { echo "mervo not found beside $cli"; exit 1; }
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "$tool is not installed"; exit 1; }
done
rm -rf "$work"
mkdir -p "$work/home"
# A window large enough to show the list of contents without scrolling.
printf '[Windows]\nTop=0\nLeft=0\nWidth=900\nHeight=700\nAutoSave=0\n' >"$work/home/MERVO.INI"
export MERVO_HOME="$work/home" MERVO_INSTANCE_NAME="mervo-e2e-$$"
unset QT_QPA_PLATFORM

source "$src/tests/cli/xvfb_session.sh"
app=
cleanup() {
  [ -n "$app" ] && kill $app 2>/dev/null && wait $app 2>/dev/null
  stop_xvfb
}
trap cleanup EXIT
start_xvfb "$work"

"$mervo" "$src/samples/index.htm" >"$work/mervo.log" 2>&1 &
app=$!

window=
for _ in $(seq 1 300); do
  window=$(xdotool search --name '^MERVO - MERVO Sample Collection$' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  kill -0 $app 2>/dev/null || { echo "mervo ended early:"; cat "$work/mervo.log"; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no window with the index page's title appeared"; exit 1; }
sleep 0.5

# The viewer starts below the menu, tool, location and directory bars (about 160
# pixels); its list of contents is indented by about 40 pixels.
found=$(click_until_caption_changes "$window" 75 160 660 "MERVO - MERVO Sample Collection")
[ -n "$found" ] || { echo "no click on the page opened another page"; exit 1; }
[ "$found" = "MERVO - Browsing with MERVO" ] || { echo "unexpected caption after the click: $found"; exit 1; }
kill -0 $app 2>/dev/null || { echo "mervo ended after the click"; exit 1; }
echo "1 passed, 0 failed"
