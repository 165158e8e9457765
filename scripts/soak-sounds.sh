#!/usr/bin/env bash
# A long soak of the wave player: runs bench's soak_sounds, several at once,
# again and again, until the players have been asked for TOTAL sounds, and
# counts the runs that crashed (ended by a signal). Runs under a private
# sound server (scripts/sound-server.sh) unless PULSE_SERVER names one.
# With LOAD=N, N busy loops keep the machine loaded meanwhile.
# Not a test: a rare crash is shown by a soak.
# Usage: scripts/soak-sounds.sh [TOTAL=20000] [AT_ONCE=4] [SOUNDS_PER_RUN=500]
# The program is build/soak_sounds, or the one SOAK_PROGRAM names.
set -euo pipefail
cd "$(dirname "$0")/.."
total="${1:-20000}"
at_once="${2:-4}"
per_run="${3:-500}"
program="${SOAK_PROGRAM:-build/soak_sounds}"
[ -x "$program" ] || { echo "no $program: build the target soak_sounds first" >&2; exit 1; }
if [ -z "${PULSE_SERVER:-}" ]; then
  exec bash scripts/sound-server.sh bash "$0" "$@"
fi

work=$(mktemp -d)
busy=()
stop() {
  for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop EXIT
for _ in $(seq 1 "${LOAD:-0}"); do
  (while :; do :; done) &
  busy+=($!)
done

export QT_QPA_PLATFORM=offscreen
runs=0 crashes=0 asked=0 started=0 unheard=0
run_one() {   # $1: the run's number; leaves its status and output in $work
  local status=0
  "$program" "$per_run" "$PWD/build/data" "$1" >"$work/$1.out" 2>&1 || status=$?
  echo "$status" >"$work/$1.status"
}
next=0
while [ "$asked" -lt "$total" ]; do
  pids=()
  for _ in $(seq 1 "$at_once"); do
    next=$((next + 1))
    run_one "$next" &
    pids+=($!)
  done
  wait "${pids[@]}"
  for k in $(seq $((next - at_once + 1)) "$next"); do
    runs=$((runs + 1))
    status=$(cat "$work/$k.status")
    if [ "$status" -ge 128 ]; then
      crashes=$((crashes + 1))
      echo "run $k crashed (signal $((status - 128))): $(tail -n 3 "$work/$k.out" | tr '\n' ' ')"
      asked=$((asked + per_run / 2))   # about half way, on average
    else
      line=$(grep '^asked' "$work/$k.out" || true)
      set -- $line
      asked=$((asked + ${2:-0}))
      started=$((started + ${4:-0}))
      unheard=$((unheard + ${12:-0}))
    fi
  done
done
echo "soak: $runs runs, about $asked sounds asked, $started started, $unheard unheard, $crashes crashed"
