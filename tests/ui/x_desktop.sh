#!/usr/bin/env bash
# A private X desktop for one test run: a virtual X server (Xvfb) with one
# screen of WIDTHxHEIGHT, a window manager (openbox) on it, then COMMAND with
# DISPLAY naming that server and KELVARO_LAYOUT_DISPLAY the screen's size.
# The window manager and the server are stopped when the command ends, fails
# or is stopped itself; the status is the command's.
#   x_desktop.sh WIDTHxHEIGHT COMMAND [ARGS...]
set -euo pipefail
size=${1:?WIDTHxHEIGHT}
shift
[ $# -gt 0 ] || { echo "no command" >&2; exit 2; }
for program in Xvfb openbox xprop; do
  command -v "$program" >/dev/null || { echo "$program not found (scripts/packages.txt)" >&2; exit 1; }
done

dir=$(mktemp -d)
xvfb=
wm=
stop() {
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  [ -z "$wm" ] || wait "$wm" 2>/dev/null || true
  [ -z "$xvfb" ] || wait "$xvfb" 2>/dev/null || true
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$dir/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "the X server did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$dir/display")"

# The window manager, with its own empty settings; it is ready once it has
# named itself on the root window.
HOME="$dir" XDG_CONFIG_HOME="$dir" openbox --sm-disable 2>"$dir/wm.log" &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || { cat "$dir/wm.log" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "no window manager" >&2; exit 1; }

status=0
KELVARO_LAYOUT_DISPLAY="$size" "$@" || status=$?
exit "$status"
