#!/usr/bin/env bash
# End to end under Xvfb: on the search page a keyword is typed and Start pressed; the
# results page shows in the browser viewer (its title in the caption; a screenshot of it
# is left in the work folder when ImageMagick is there), and a click on the first result
# opens that document. Needs Xvfb (xvfb) and xdotool.

# "MERVO" as the location opens the search page.
target=MERVO
title='^MERVO'
settings=$(printf '[MERVO]\nDirectory=%s\nFileType=*.htm\n' "$2/samples")
source "$2/tests/cli/e2e_window.sh"

wait_caption() { # window pattern
  for _ in $(seq 1 300); do
    [[ "$(caption "$1")" =~ $2 ]] && return 0
    kill -0 $app 2>/dev/null || { echo "mervo ended early:"; cat "$work/mervo.log"; exit 1; }
    sleep 0.1
  done
  return 1
}

# The keyword field has the focus on the search page; Return presses Start.
xdotool windowfocus --sync "$window"
xdotool type --delay 30 "bookmark"
xdotool key Return
wait_caption "$window" '^MERVO - Search Results for bookmark$' ||
  { echo "no results page; caption: $(caption "$window")"; exit 1; }
sleep 0.5
command -v import >/dev/null && import -window root "$work/results.png" 2>/dev/null

# The first result (sorted by name: browsing.htm) is the first link below the count
# heading; the "New Search" link above it would lead back to the search page.
found=$(click_until_caption_changes "$window" 60 300 500 "MERVO - Search Results for bookmark")
[ -n "$found" ] || { echo "no click on the results page opened a document"; exit 1; }
[ "$found" = "MERVO - Browsing with MERVO" ] || { echo "unexpected caption after the click: $found"; exit 1; }
echo "1 passed, 0 failed"
