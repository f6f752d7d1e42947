#!/usr/bin/env bash
# End to end under Xvfb: Ctrl+Q while a search scans a large tree ends the program at
# once, not when the scan would have ended. The search looks for a word no file holds
# through all of /usr, which takes far longer than the bound here. Needs Xvfb (xvfb) and
# xdotool.

# "MERVO" as the location opens the search page.
target=MERVO
title='^MERVO'
settings=$(printf '[MERVO]\nDirectory=/usr\nFileType=*.*\n')
source "$2/tests/cli/e2e_window.sh"

# The keyword field has the focus on the search page; Return presses Start.
xdotool windowfocus --sync "$window"
xdotool type --delay 30 "qzxvj-found-nowhere"
xdotool key Return
sleep 1.5
kill -0 $app 2>/dev/null || { echo "mervo ended before Ctrl+Q:"; cat "$work/mervo.log"; exit 1; }
[[ "$(caption "$window")" =~ "Search Results" ]] &&
  echo "note: the scan ended before Ctrl+Q; the exit below was not during a search"
xdotool windowfocus --sync "$window" key ctrl+q

# The scan stops within the read it is in; a few seconds cover a loaded machine.
for _ in $(seq 1 100); do
  kill -0 $app 2>/dev/null || break
  sleep 0.1
done
if kill -0 $app 2>/dev/null; then
  echo "mervo still runs 10 s after Ctrl+Q during a search"
  exit 1
fi
wait $app
status=$?
app=
[ $status -eq 0 ] || { echo "mervo exited with $status:"; cat "$work/mervo.log"; exit 1; }
echo "1 passed, 0 failed"
