#!/usr/bin/env bash
# Sets up, builds and runs every test; then a short bounded run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j "$(nproc)" -LE desktop)
if [ -f fuzz/CMakeLists.txt ] && command -v clang++ >/dev/null; then
  bash scripts/fuzz.sh 20
fi
