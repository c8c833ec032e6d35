#!/usr/bin/env bash
# Sets up, builds the program (only what it needs: no test or benchmark) and
# starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release --target sorvane-flow

app=build/release/app/sorvane-flow
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built $app, but there is no display to show its window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  echo "Start it from a desktop session: $app"
  exit 0
fi
exec "$app"
