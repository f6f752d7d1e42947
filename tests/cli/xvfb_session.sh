# Sourced by the tests that run the real program: an Xvfb server of their own.
#
# start_xvfb WORK: starts Xvfb on a display it picks itself (no race with other X
# servers starting at the same moment), waits until it answers and exports DISPLAY.
# Sets XVFB_PID, and XVFB_SCREEN to the file that holds the screen's pixels; exits the
# test with a message when the server does not start.
start_xvfb() {
  local work=$1
  rm -f "$work/Xvfb_screen0"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$work" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  XVFB_SCREEN="$work/Xvfb_screen0"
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

# wait_caption_change WINDOW CAPTION: waits up to 10 seconds for the window's title to
# be no longer CAPTION and prints the new title (nothing when it stays).
wait_caption_change() {
  local window=$1 before=$2 title
  for _ in $(seq 1 100); do
    title=$(caption "$window")
    if [ "$title" != "$before" ]; then
      printf '%s\n' "$title"
      return 0
    fi
    sleep 0.1
  done
}

# click_colour WINDOW RRGGBB SIZE CAPTION: clicks the first SIZE x SIZE square of that
# colour in the window, looking from the top (for up to 5 seconds, while the page is
# drawn), then prints the window's new title as wait_caption_change does; prints
# nothing when the colour is not on the screen. The tests find a link or a map area by
# the colour it is drawn in, so they click once, wherever the fonts put it.
click_colour() {
  local window=$1 colour=$2 size=$3 before=$4 X Y WIDTH HEIGHT SCREEN spot
  eval "$(xdotool getwindowgeometry --shell "$window")"
  for _ in $(seq 1 50); do
    spot=$(python3 "$(dirname "${BASH_SOURCE[0]}")/xvfb_screen.py" "$XVFB_SCREEN" "$colour" \
      "$X" "$Y" "$WIDTH" "$HEIGHT" "$size") && break
    sleep 0.1
  done
  [ -n "$spot" ] || { echo "colour $colour not found on the screen" >&2; return 0; }
  # The middle of the square, in case a thin line of the colour is the first found.
  set -- $spot
  xdotool mousemove $(($1 + size / 2)) $(($2 + size / 2)) click 1
  wait_caption_change "$window" "$before"
}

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
