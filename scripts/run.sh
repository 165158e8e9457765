#!/usr/bin/env bash
# Sets up and builds what the trainer needs (the program and its data folder,
# no tests), then starts it in the bundled sample data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh examtrainer data
cd build/data
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: the trainer needs a desktop to show its windows."
  echo "To run it without one, start it under a virtual display (apt-get install xvfb):"
  echo "  cd $(pwd) && xvfb-run -s '-screen 0 1280x1024x24' ../examtrainer"
  exit 1
fi
exec ../examtrainer
