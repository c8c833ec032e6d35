#!/usr/bin/env bash
# Sets up, builds and runs every test, under the Debug and the Release build
# (so that an optimiser that changed a digit would be caught) and under
# AddressSanitizer and UndefinedBehaviorSanitizer with the fuzzers' short runs;
# checks the style (clang-format, clang-tidy); then makes the Debian package,
# installs it, starts it and removes it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

echo "=== format ==="
scripts/check-style.sh

jobs=$(nproc)
for preset in debug release sanitize; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "=== style ==="
scripts/check-style.sh build/release build/sanitize

echo "=== package ==="
deb=$(scripts/package.sh)
tests/package_install_test.sh "$deb"
