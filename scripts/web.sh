#!/usr/bin/env bash
# Sets up and builds the web page into build/web/ (index.html and everything
# it loads beside it, for any static web server); with --serve, also serves
# it at http://127.0.0.1:8080/ until stopped.
#   scripts/web.sh [--serve]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh web
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target web_page
echo "The page is in $PWD/build/web/"

if [ "${1:-}" = --serve ]; then
  echo "Serving it at http://127.0.0.1:8080/ (Ctrl+C stops)"
  exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build/web
fi
