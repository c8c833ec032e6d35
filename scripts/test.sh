#!/usr/bin/env bash
# Sets up, builds and runs every test, under the Debug and the Release build
# (so that an optimiser that changed a digit would be caught) and under
# AddressSanitizer and UndefinedBehaviorSanitizer with the fuzzers' short runs;
# cross-builds the core and its tests for Windows and runs them under wine;
# checks the style (clang-format, clang-tidy); then makes the Debian package,
# checks it with lintian, installs it, starts it and removes it.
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

echo "=== windows ==="
# The core and its tests cross-built for Windows and run under wine; then the
# same digits as the Linux build over every case of the test sweep.
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
ctest --preset windows
WINEPREFIX="$PWD/build/windows/wine" WINEDEBUG=-all tests/support/same_digits.sh \
  build/release/tests/support/sweep_digest "$(command -v wine64 || echo /usr/lib/wine/wine64) build/windows/tests/support/sweep_digest.exe"

echo "=== style ==="
scripts/check-style.sh build/release build/sanitize

echo "=== package ==="
deb=$(scripts/package.sh)
# Debian's policy checks: no error and no warning.
lintian --fail-on error,warning "$deb"
tests/package_install_test.sh "$deb"
