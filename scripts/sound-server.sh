#!/usr/bin/env bash
# Runs a command with a private PulseAudio sound server of its own, whose
# only device is a null sink: the wave player's tests then open, play,
# stop and close real sound streams with no sound card and nothing heard.
# The server keeps everything in a temporary folder (its runtime folder,
# its home, its socket) and touches nothing of the user's; it is stopped
# by its process id when the command ends.
# Left alone, a null sink renders up to two seconds ahead of the clock, so
# that sounds end at moments no sound card gives. A silent stream of low
# latency is held open on it, which keeps it in real time, as a card is.
# The command gets PULSE_SERVER (the server's socket), PULSE_COOKIE and
# PULSE_CLIENTCONFIG (files in that folder, so that no client writes to the
# user's home), SOUND_SERVER_PID (a test may kill that server to see the
# sound system go away under a playing sound) and SOUND_SERVER_RESTART (a
# command that starts the server again in the same folder, at the same
# socket, after it died, and prints its new process id: a desktop's sound
# restarted).
# Where the server cannot start, says so and runs the command with no
# server (the sound tests skip); under CI (CI=true) that is a failure, so
# that a green CI run always met a real sound sink.
# Usage: scripts/sound-server.sh COMMAND [ARGS...]; exits with the command's status.
#        scripts/sound-server.sh --restart FOLDER   (what SOUND_SERVER_RESTART runs)
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

# Starts the server in $work (made before) and waits until it takes
# clients; then holds the silent stream open on its sink. Sets pa_pid; false
# when it never came up.
start_server() {
  local socket="$work/runtime/native"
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
      >>"$work/server.log" 2>&1 </dev/null &
  pa_pid=$!
  disown "$pa_pid"
  echo "$pa_pid" >"$work/server.pid"
  export PULSE_SERVER="unix:$socket" PULSE_COOKIE="$work/cookie" PULSE_CLIENTCONFIG="$work/client.conf"
  local ready=""
  for _ in $(seq 1 300); do   # 30 s at most: a busy machine starts it slowly
    kill -0 "$pa_pid" 2>/dev/null || break
    if timeout 10 pactl info >/dev/null 2>&1; then ready=1; break; fi
    sleep 0.1
  done
  [ -n "$ready" ] || return 1
  # The silent stream ends by itself when its server goes.
  if command -v pacat >/dev/null; then
    pacat --playback --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 \
      --client-name="real-time keeper" /dev/zero >/dev/null 2>&1 </dev/null &
    disown $!
    # Until the stream is on it the sink may still be ahead: a few seconds at most.
    for _ in $(seq 1 50); do
      latency=$(timeout 10 pactl list sinks 2>/dev/null | sed -n 's/^[[:space:]]*Latency: \([0-9]*\) usec.*/\1/p' | head -n 1)
      [ -n "$latency" ] && [ "$latency" -lt 100000 ] && break
      sleep 0.1
    done
  fi
  return 0
}

if [ "${1:-}" = "--restart" ]; then
  [ $# -eq 2 ] && [ -d "$2/runtime" ] || { echo "usage: $0 --restart FOLDER" >&2; exit 2; }
  work="$2"
  # The server before must be gone: two would fight over the socket.
  if [ -f "$work/server.pid" ] && kill -0 "$(cat "$work/server.pid")" 2>/dev/null; then
    echo "the sound server in $work still runs" >&2
    exit 1
  fi
  rm -f "$work/runtime/native"
  start_server || { echo "the sound server did not start again" >&2; exit 1; }
  echo "$pa_pid"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/sound-server.XXXXXX")
pa_pid=""
# The server is no job of this shell's (disowned), so that one killed by a
# test is not reported here; it is waited for by its process id.
stop_server() {
  # The server that runs now: a test may have started it again.
  [ -f "$work/server.pid" ] && pa_pid=$(cat "$work/server.pid")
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
if ! start_server; then
  log=$(tail -n 3 "$work/server.log" 2>/dev/null | tr '\n' ' ')
  stop_server
  without_server "no sound server could be started ($log)"
fi

export SOUND_SERVER_PID="$pa_pid"
export SOUND_SERVER_RESTART="bash $(cd "$(dirname "$0")" && pwd)/$(basename "$0") --restart $work"
echo "Private sound server at $PULSE_SERVER"

status=0
"${command[@]}" || status=$?
exit "$status"
