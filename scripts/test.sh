#!/usr/bin/env bash
# Sets up, builds and runs every test, under both the Debug and the Release
# build, so that an optimiser that changed a digit would be caught.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

jobs=$(nproc)
for preset in debug release; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
