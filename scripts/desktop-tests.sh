#!/usr/bin/env bash
# Runs the desktop test group (ctest label "desktop") on a virtual X display
# of its own under the openbox window manager: stacking, minimising,
# maximising, placement and focus as a real window manager handles them.
# The programs run inside a session bus of their own (dbus-run-session), as
# on a desktop: with none, Qt's accessibility bridge asks libdbus for one at
# the first window, and libdbus forks the program (threads and all) to start
# a bus for the display, then waits on a read from that child.
# Picks a free display number from :90 upward, so that runs side by side
# never share one, and always stops the X server and the window manager.
# Where a tool is missing or no X server can be started, says so and skips
# (exit 0); under CI (CI=true) the same is a failure, so that a green CI run
# always ran the desktop group.
# Usage: scripts/desktop-tests.sh [extra ctest arguments]
# The tests of build/, or of the build folder named in BUILD_DIR (a
# sanitized build: see the README).
set -euo pipefail
cd "$(dirname "$0")/.."

skip() {
  case "${CI:-}" in
    true | TRUE | True | 1)
      echo "Desktop tests cannot run under CI: $*" >&2
      exit 1
      ;;
  esac
  echo "Desktop tests skipped: $*"
  exit 0
}
for tool in Xvfb openbox xdotool xprop xwininfo wmctrl dbus-run-session; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh test installs it)"
done
build_dir="${BUILD_DIR:-build}"
[ -d "$build_dir" ] || { echo "No build folder $build_dir: run scripts/build.sh first" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
stop() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT INT TERM

# A display number that no server holds: no socket and no lock file. Xvfb
# itself refuses a number taken meanwhile, and then the next one is tried.
started=""
for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 50); do
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
    if DISPLAY=":$n" xprop -root >/dev/null 2>&1; then started=$n; break; fi
    sleep 0.1
  done
  [ -n "$started" ] && break
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[ -n "$started" ] || skip "no X server could be started ($(tail -n 3 "$work/xvfb.log" 2>/dev/null | tr '\n' ' '))"
export DISPLAY=":$started"

# openbox as installed, without the minimise animation (the tests read the
# state the window manager reports and need not wait for a picture).
config=/etc/xdg/openbox/rc.xml
if [ -f "$config" ]; then
  sed 's|<animateIconify>yes</animateIconify>|<animateIconify>no</animateIconify>|' "$config" >"$work/rc.xml"
  openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
else
  openbox >"$work/openbox.log" 2>&1 &
fi
wm_pid=$!
ready=""
for _ in $(seq 1 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then ready=1; break; fi
  kill -0 "$wm_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$ready" ] || { cat "$work/openbox.log" >&2; echo "openbox did not take the display" >&2; exit 1; }

echo "Desktop tests on display $DISPLAY under openbox"
cd "$build_dir"
QT_QPA_PLATFORM=xcb dbus-run-session -- ctest --output-on-failure -L desktop "$@"
