#!/usr/bin/env bash
# Sets up, builds and runs every test: the offscreen ones (with a private
# sound server for the wave player's), then the desktop
# group under a real window manager on a virtual display; then a short
# bounded run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# The wave player's tests play into a private sound server (scripts/sound-server.sh).
bash scripts/sound-server.sh bash -c 'cd build && ctest --output-on-failure -j "$(nproc)" -LE desktop'
unset QT_QPA_PLATFORM
bash scripts/desktop-tests.sh
if [ -f fuzz/CMakeLists.txt ] && command -v clang++ >/dev/null; then
  bash scripts/fuzz.sh 20
fi
