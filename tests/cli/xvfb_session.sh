# Sourced by the tests that run the real program: an Xvfb server of their own.
#
# start_xvfb WORK: starts Xvfb on a display it picks itself (no race with other X
# servers starting at the same moment), waits until it answers and exports DISPLAY.
# Sets XVFB_PID; exits the test with a message when the server does not start.
start_xvfb() {
  local work=$1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
}

# stop_xvfb: ends the server and waits for it: a server still shutting down would
# remove the socket of the next one on the same display.
stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] || return 0
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
}

# caption WINDOW: the window's title.
caption() { xdotool getwindowname "$1" 2>/dev/null; }

# click_until_caption_changes WINDOW X FIRST_Y LAST_Y CAPTION: clicks down the page at X,
# from FIRST_Y to LAST_Y in 6-pixel steps, until the window's title is no longer
# CAPTION, and prints the new title (nothing when no click changed it). Link positions
# depend on the installed fonts, so the tests look for a link rather than aim at one.
# After each click the title is watched for a second: on a loaded machine a document
# can take that long to open, and a click further down would open another one.
click_until_caption_changes() {
  local window=$1 x=$2 first=$3 last=$4 before=$5 y title
  for y in $(seq "$first" 6 "$last"); do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    for _ in $(seq 1 10); do
      sleep 0.1
      title=$(caption "$window")
      if [ "$title" != "$before" ]; then
        printf '%s\n' "$title"
        return 0
      fi
    done
  done
}
