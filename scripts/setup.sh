#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and run the trainer;
# with "test", also what the tests and the fuzzers need (a virtual display,
# a window manager, the tools that drive it and a session bus for the desktop tests, a
# sound server for the wave player's tests, clang and its fuzzing runtime); with "slow",
# what scripts/slow-tests.sh needs to run the tests on a tenth of a CPU.
set -euo pipefail
# Sounds go to the desktop's sound server through libcanberra and its PulseAudio
# backend (PipeWire serves that protocol too).
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libxcb1-dev
      libxcb-xinput-dev libcanberra-dev libcanberra-pulse fonts-liberation fonts-dejavu-core)
if [ "${1:-}" = "slow" ]; then
  pkgs+=(cpulimit python3 pulseaudio pulseaudio-utils)
fi
if [ "${1:-}" = "test" ]; then
  pkgs+=(xvfb xauth openbox xdotool x11-utils wmctrl dbus-daemon pulseaudio pulseaudio-utils clang libclang-rt-14-dev)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
