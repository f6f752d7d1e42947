# Sourced by the end-to-end tests, after they set `target` (what mervo is started on),
# `title` (a pattern of xdotool's for the caption that shows once it is open) and, if
# they like, `settings` (more MERVO.INI lines): starts Xvfb and mervo in a fresh home
# with a 900 x 700 window, and waits for the window. Leaves `window` (its id) and `app` (mervo's process) set; both are stopped at
# exit. Arguments of the sourcing script: mervo-cli's path, the source tree, a work
# folder.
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
# A window large enough to show the samples' pages without scrolling.
printf '[Windows]\nTop=0\nLeft=0\nWidth=900\nHeight=700\nAutoSave=0\n%s' "${settings:-}" >"$work/home/MERVO.INI"
export MERVO_HOME="$work/home" MERVO_INSTANCE_NAME="mervo-e2e-$$"
unset QT_QPA_PLATFORM

source "$src/tests/cli/xvfb_session.sh"
app=
cleanup() {
  [ -n "$app" ] && kill $app 2>/dev/null && wait $app 2>/dev/null
  stop_xvfb
}
trap cleanup EXIT

# Under ctest -j several tests start X servers at once, and now and then mervo finds
# its new server unreachable; that start is tried once more with a fresh server.
for attempt in 1 2; do
  start_xvfb "$work"
  "$mervo" "$target" >"$work/mervo.log" 2>&1 &
  app=$!
  window=
  for _ in $(seq 1 300); do
    window=$(xdotool search --name "$title" 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 $app 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] && break
  kill -0 $app 2>/dev/null && break
  wait $app 2>/dev/null
  app=
  if [ $attempt = 1 ] && grep -q "could not connect to display" "$work/mervo.log"; then
    stop_xvfb
    continue
  fi
  echo "mervo ended early:"
  cat "$work/mervo.log"
  exit 1
done
[ -n "$window" ] || { echo "no window captioned '$title' appeared"; exit 1; }
sleep 0.5
