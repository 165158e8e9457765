#!/usr/bin/env bash
# Runs every offscreen test program on a tenth of a CPU, eight at a time, as
# a busy machine runs them: a timer that outlives its test, a fixed wait or a
# bound on wall-clock time shows up here as a failure. Each program runs
# from build/ in the working folder and with the environment ctest gives it;
# its output goes to build/slow-tests/run-*/NAME.log, and the logs of the
# programs that failed are printed. Takes many minutes: scripts/test.sh leaves it out.
#
#   bash scripts/slow-tests.sh [-R REGEX]   (REGEX picks programs as ctest -R does)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh slow
bash scripts/build.sh   # nothing to do when the build is up to date

# A folder of its own for each run, so that two runs at once keep apart.
mkdir -p build/slow-tests
out=$(mktemp -d "$PWD/build/slow-tests/run-XXXXXX")

# One small file per program: its folder, its environment, its command and a
# bound on its run, as ctest would run it (the bound is twice ctest's
# TIMEOUT, itself set for a slow machine).
(cd build && QT_QPA_PLATFORM=offscreen ctest -N --show-only=json-v1 -LE desktop "$@") | python3 -c '
import json, shlex, sys
out = sys.argv[1]
for t in json.load(sys.stdin)["tests"]:
    props = {p["name"]: p["value"] for p in t.get("properties", [])}
    lines = ["cd " + shlex.quote(props.get("WORKING_DIRECTORY", out))]
    lines += ["export " + shlex.quote(e) for e in props.get("ENVIRONMENT", [])]
    lines.append("bound=%d" % (2 * int(props.get("TIMEOUT", 1500))))
    lines.append("cmd=(" + " ".join(shlex.quote(a) for a in t["command"]) + ")")
    with open("%s/%s.run" % (out, t["name"]), "w") as f:
        f.write("\n".join(lines) + "\n")
' "$out"

# The program and every process it starts, each held to a tenth of a CPU.
# Debian's cpulimit limits one process: its -m leaves the children at full
# speed, so each new descendant gets a cpulimit of its own here.
run_one() {
  local name=$1 out=$2 log="$2/$1.log" pid status kids k
  (
    export QT_QPA_PLATFORM=offscreen
    . "$out/$name.run"
    timeout -k 30 "$bound" "${cmd[@]}" >"$log" 2>&1 &
    pid=$!
    declare -A limited=()
    kids=$pid
    while [ -n "$kids" ]; do
      for k in $kids; do
        if [ -z "${limited[$k]:-}" ]; then
          limited[$k]=1
          cpulimit -p "$k" -l 10 -z -q >/dev/null 2>&1 &
        fi
      done
      sleep 0.2
      # the tree again: gone when the program has ended
      kids=""
      if [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ] && [ -e "/proc/$pid" ]; then
        kids=$pid
        local level=$pid
        while [ -n "$level" ]; do
          level=$(for k in $level; do pgrep -P "$k" || true; done | tr '\n' ' ')
          kids="$kids $level"
        done
      fi
    done
    status=0
    wait "$pid" || status=$?
    echo "exit status $status" >>"$log"
    wait   # the cpulimits, each ends with its process
  )
  # QtTest's own verdict closes its output; a crash leaves none.
  if grep -E '^Totals: ' "$log" | tail -1 | grep -qE '^Totals: [0-9]+ passed, 0 failed' &&
     tail -1 "$log" | grep -qx 'exit status 0'; then
    echo "passed  $name"
  else
    echo "FAILED  $name"
  fi
}
export -f run_one

results="$out/results.txt"
# All of them with a private sound server (scripts/sound-server.sh), which
# the wave player's tests play into.
bash scripts/sound-server.sh bash -c '
  ls "$1" | sed -n "s/\.run\$//p" | xargs -P 8 -I{} bash -c "run_one \"\$1\" \"\$2\"" _ {} "$1"
' _ "$out" | tee "$results"

failed=$(sed -n 's/^FAILED  //p' "$results")
for name in $failed; do
  echo
  echo "===== $name ($out/$name.log) ====="
  cat "$out/$name.log"
done
passed=$(grep -c '^passed' "$results" || true)
echo
echo "slow tests: $passed programs passed, $(echo "$failed" | grep -c . || true) failed (logs in $out)"
[ -z "$failed" ] && [ "$passed" -gt 0 ]
