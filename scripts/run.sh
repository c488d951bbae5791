#!/usr/bin/env bash
# Installs what is missing, builds Mensurio and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMENSURIO_TESTS=OFF -DMENSURIO_BENCH=OFF >/dev/null
cmake --build build/release --target mensurio
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Mensurio on a virtual X display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/release/mensurio
fi
exec build/release/mensurio
