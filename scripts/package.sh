#!/usr/bin/env bash
# Sets up, builds the program and makes its Debian package; prints the
# package's path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh >&2
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" >&2
(cd build/release && cpack -G DEB >&2)
ls -t "$PWD"/build/release/sorvane-flow_*.deb | head -n 1
