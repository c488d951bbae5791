#!/usr/bin/env bash
# Installs what is missing, builds Mensurio and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --run
cmake --preset release >/dev/null
cmake --build --preset release --target mensurio
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Mensurio on a virtual X display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/release/mensurio
fi
exec build/release/mensurio
