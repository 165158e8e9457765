#!/usr/bin/env bash
# Runs a command with a private PulseAudio sound server of its own, whose
# only device is a null sink: the wave player's tests then make, play,
# stop and destroy real sound streams with no sound card and nothing heard.
# The server keeps everything in a temporary folder (its runtime folder,
# its home, its socket) and touches nothing of the user's; it is stopped
# by its process id when the command ends.
# The command gets PULSE_SERVER (the server's socket), PULSE_COOKIE and
# PULSE_CLIENTCONFIG (files in that folder, so that no client writes to the
# user's home) and SOUND_SERVER_PID (a test may kill that server to see the
# sound system go away under a playing sound).
# Where the server cannot start, says so and runs the command with no
# server (the sound tests skip); under CI (CI=true) that is a failure, so
# that a green CI run always met a real sound sink.
# Usage: scripts/sound-server.sh COMMAND [ARGS...]; exits with the command's status.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/sound-server.XXXXXX")
pa_pid=""
# The server is no job of this shell's (disowned), so that one killed by a
# test is not reported here; it is waited for by its process id.
stop_server() {
  [ -n "$pa_pid" ] || return 0
  kill "$pa_pid" 2>/dev/null || true
  for _ in $(seq 1 100); do
    kill -0 "$pa_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pa_pid" 2>/dev/null || true
  pa_pid=""
}
stop() {
  stop_server
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

without_server() {
  case "${CI:-}" in
    true | TRUE | True | 1)
      echo "No sound server under CI: $*" >&2
      exit 1
      ;;
  esac
  echo "Sound tests skipped: $*"
  unset PULSE_SERVER SOUND_SERVER_PID
  status=0
  "${command[@]}" || status=$?
  exit "$status"
}

command=("$@")
command -v pulseaudio >/dev/null || without_server "pulseaudio is not installed (scripts/setup.sh test installs it)"
command -v pactl >/dev/null || without_server "pactl is not installed (scripts/setup.sh test installs it)"

mkdir -m 700 "$work/home" "$work/runtime"
: >"$work/client.conf"
socket="$work/runtime/native"
# No session bus and no display for the server: it would otherwise look
# for them (and may start a bus of its own that outlives it). As root it
# only warns that it is meant for a user session.
env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
  HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" PULSE_RUNTIME_PATH="$work/runtime" \
  XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.state" PULSE_STATE_PATH="$work/state" \
  PULSE_COOKIE="$work/cookie" \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    --realtime=no --high-priority=no --log-target=stderr --log-level=error \
    -L module-null-sink -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
    >"$work/server.log" 2>&1 &
pa_pid=$!
disown "$pa_pid"

export PULSE_SERVER="unix:$socket" PULSE_COOKIE="$work/cookie" PULSE_CLIENTCONFIG="$work/client.conf"
ready=""
for _ in $(seq 1 300); do   # 30 s at most: a busy machine starts it slowly
  kill -0 "$pa_pid" 2>/dev/null || break
  if timeout 10 pactl info >/dev/null 2>&1; then ready=1; break; fi
  sleep 0.1
done
if [ -z "$ready" ]; then
  log=$(tail -n 3 "$work/server.log" 2>/dev/null | tr '\n' ' ')
  stop_server
  without_server "no sound server could be started ($log)"
fi
export SOUND_SERVER_PID="$pa_pid"
echo "Private sound server at $PULSE_SERVER"

status=0
"${command[@]}" || status=$?
exit "$status"
