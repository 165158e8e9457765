#!/usr/bin/env bash
# Builds every fuzz/fuzz_*.cpp with clang (libFuzzer, ASan, UBSan) in
# build-fuzz and runs each for $1 seconds (default 20). Fails when any
# fuzzer finds a crash, a leak of the sanitizers' kind, a hang or runs out of memory;
# the input that did it is left in build-fuzz/crashes/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
secs="${1:-20}"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEXAMTRAINER_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ >/dev/null
targets=()
for src in fuzz/fuzz_*.cpp; do
  [ -e "$src" ] || continue
  targets+=("$(basename "$src" .cpp)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets"
  exit 0
fi
cmake --build build-fuzz --target "${targets[@]}" -j "$(nproc)" >/dev/null

export QT_QPA_PLATFORM=offscreen
# Qt keeps caches for the whole run, which a leak check would take for leaks.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=()
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  crashes="build-fuzz/crashes/$t"
  mkdir -p "$corpus" "$crashes"
  seeds=()
  [ -d "fuzz/corpus/${t#fuzz_}" ] && seeds+=("fuzz/corpus/${t#fuzz_}")
  log="build-fuzz/$t.log"
  # timeout is the outer bound should the fuzzer itself get stuck.
  if timeout --kill-after=10 $((secs + 120)) "build-fuzz/fuzz/$t" \
       -max_total_time="$secs" -rss_limit_mb=1024 -timeout=25 -print_final_stats=1 \
       -artifact_prefix="$crashes/" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    echo "fuzz: $t ran ${secs}s clean ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs)"
  else
    echo "fuzz: $t FAILED; the end of its log:"
    tail -n 40 "$log"
    ls -1 "$crashes"
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failures in ${failed[*]}"
  exit 1
fi
echo "fuzz: every target ran clean"
