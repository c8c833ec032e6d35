#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

app=build/release/app/sorvane-flow
if [ ! -x "$app" ]; then
  echo "Built the calculation core; the window is not part of this build yet."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built $app, but there is no display to show its window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  echo "Start it from a desktop session: $app"
  exit 0
fi
exec "$app"
