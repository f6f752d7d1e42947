#!/usr/bin/env bash
# End to end under Xvfb: mervo opens the sample collection's pictures page at its image
# map; synthesized clicks down a column through the right half of the (centred) map
# reach its upper right area, which opens the search page, whose title then shows in
# the window caption. Needs Xvfb (xvfb) and xdotool.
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
printf '[Windows]\nTop=0\nLeft=0\nWidth=900\nHeight=700\nAutoSave=0\n' >"$work/home/MERVO.INI"
export MERVO_HOME="$work/home" MERVO_INSTANCE_NAME="mervo-e2e-map-$$"
unset QT_QPA_PLATFORM

source "$src/tests/cli/xvfb_session.sh"
app=
cleanup() {
  [ -n "$app" ] && kill $app 2>/dev/null && wait $app 2>/dev/null
  stop_xvfb
}
trap cleanup EXIT
start_xvfb "$work"

"$mervo" "$src/samples/pictures.htm#map" >"$work/mervo.log" 2>&1 &
app=$!

window=
for _ in $(seq 1 300); do
  window=$(xdotool search --name '^MERVO - Pictures$' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  kill -0 $app 2>/dev/null || { echo "mervo ended early:"; cat "$work/mervo.log"; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no window with the pictures page's title appeared"; exit 1; }
sleep 0.5

# The map (240 x 120) stands in the middle of the viewer, about 450 pixels from the
# window's left edge; x 510 runs through its upper right area (search.htm) and no link
# of the page lies above it in that column.
found=$(click_until_caption_changes "$window" 510 160 660 "MERVO - Pictures")
[ -n "$found" ] || { echo "no click on the image map opened another page"; exit 1; }
[ "$found" = "MERVO - The Local Search Engine" ] || { echo "unexpected caption after the click: $found"; exit 1; }
kill -0 $app 2>/dev/null || { echo "mervo ended after the click"; exit 1; }
echo "1 passed, 0 failed"
