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
