#!/usr/bin/env bash
# Sets up, builds and runs every test: under the optimised Release build
# (an optimiser that changed a digit would be caught) and under the
# sanitizer build, which has AddressSanitizer, UndefinedBehaviorSanitizer and
# the assertions (the program's, the C++ library's and Qt's) on, and also
# runs each fuzzer for a minute; the core cross-built for Windows under
# wine; the core, the behaviour and the web page in WebAssembly under node
# and in a headless Chromium, with the same digits as the desktop's; the
# style (clang-format, clang-tidy); then the Debian package, checked with
# lintian, installed, started and removed. Prints each stage's time, and
# ctest each test's, at the end.
#
# The work runs on two tracks: the tests, and the other builds and
# clang-tidy beside them at a lower priority, so that the tests that mostly
# wait on a window (the bad-input session types for minutes) leave no core
# idle. The second track's output is in build/test-logs/. Compilations are
# kept by ccache, and the sources clang-tidy found clean with what they
# read, in the user's cache folder: a second run compiles and tidies only
# what changed.
#
#   test.sh          everything, as CI runs it
#   test.sh --quick  the inner loop: clang-format, the Release build and its
#                    tests but the slow bad-input session, and clang-tidy
#                    over that build's changed sources
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
case "${1:-}" in
  --quick) quick=true ;;
  "") ;;
  *)
    echo "usage: $0 [--quick]" >&2
    exit 2
    ;;
esac

if $quick; then
  scripts/install-deps.sh test >/dev/null
else
  scripts/install-deps.sh test
  # What the web page's tests take from npm (axe-core), as the lock file pins it.
  npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
fi

logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
times=$logs/times
jobs=$(nproc)
started=$SECONDS

# stage NAME COMMAND...: runs the command and notes how long it took.
stage() {
  local name=$1
  shift
  local start=$SECONDS
  echo "=== $name ==="
  "$@"
  echo "$name $((SECONDS - start))" >>"$times"
}

print_times() {
  echo
  echo "=== stage times (the second track's ran beside the tests) ==="
  awk '{ name = $0; sub(/ [0-9]+$/, "", name); printf "  %-16s %4d s\n", name, $NF }' "$times"
  printf '  %-16s %4d s\n' total $((SECONDS - started))
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

stage format scripts/check-style.sh

if $quick; then
  stage "build release" build release
  stage "tests release" ctest --preset release -j "$jobs" -LE slow
  stage clang-tidy scripts/check-style.sh build/release
  print_times
  exit 0
fi

# The second track, started beside the release build to use what its links
# leave idle: the other builds, each announced when done, then clang-tidy
# over the release, sanitizer and WebAssembly builds once the release build
# is there.
(
  set -e
  renice -n 10 -p "$BASHPID" >/dev/null
  for preset in sanitize windows wasm; do
    stage "build $preset" build "$preset"
    touch "$logs/built-$preset"
  done
  while [ ! -e "$logs/built-release" ]; do sleep 1; done
  stage clang-tidy scripts/check-style.sh build/release build/sanitize build/wasm
  touch "$logs/tidied"
) >"$logs/second-track.log" 2>&1 &
second=$!
slow=
trap 'kill "$second" $slow 2>/dev/null || true' EXIT

stage "build release" build release
touch "$logs/built-release"

# Waits until the second track has made MARKER; fails with its log's end if
# it ended without.
wait_for() {
  while [ ! -e "$logs/$1" ]; do
    if ! kill -0 "$second" 2>/dev/null; then
      wait "$second" || true
      [ -e "$logs/$1" ] && return 0
      echo "FAIL: the second track ended before $1:"
      tail -n 80 "$logs/second-track.log"
      exit 1
    fi
    sleep 1
  done
}

# The bad-input session (labelled slow) spends its minutes waiting on the
# window it types into: it runs beside the other tests, which do not wait
# for it; its output is in build/test-logs/slow.log.
(
  start=$SECONDS
  status=0
  ctest --preset release -j "$jobs" -L slow >"$logs/slow.log" 2>&1 || status=$?
  echo "tests slow $((SECONDS - start))" >>"$times"
  exit $status
) &
slow=$!
stage "tests release" ctest --preset release -j "$jobs" -LE slow

wait_for built-sanitize
stage "tests sanitize" ctest --preset sanitize -j "$jobs"

# The core and its tests cross-built for Windows and run under wine; then the
# same digits as the Linux build over every case of the test sweep.
windows_tests() {
  ctest --preset windows
  WINEPREFIX="$PWD/build/windows/wine" WINEDEBUG=-all tests/support/same_digits.sh \
    build/release/tests/support/sweep_digest \
    "$(command -v wine64 || echo /usr/lib/wine/wine64) build/windows/tests/support/sweep_digest.exe"
}
wait_for built-windows
stage "tests windows" windows_tests

# The WebAssembly build's tests (node, Chromium), then the same digits: the
# core's sweep in WebAssembly, and the page's own module over a grid of
# field texts and over the kept circuits against the desktop's behaviour.
web_tests() {
  ctest --preset wasm -j "$jobs"
  tests/support/same_digits.sh build/release/tests/support/sweep_digest \
    "node --no-experimental-fetch build/wasm/tests/support/sweep_digest.js"
  tests/support/same_digits.sh \
    "build/release/tests/support/form_digest tests/support/form_digest_grid.txt" \
    "node --no-experimental-fetch tests/web/page_digest.js build/web tests/support/form_digest_grid.txt"
  local circuits=(tests/behaviour/circuits/*.kor)
  tests/support/same_digits.sh \
    "build/release/tests/support/circuit_digest tests/support/circuit_digest_grid.txt ${circuits[*]}" \
    "node --no-experimental-fetch tests/web/circuit_digest.js build/web tests/support/circuit_digest_grid.txt ${circuits[*]}"
}
wait_for built-wasm
stage "tests web" web_tests

package() {
  local deb
  deb=$(scripts/package.sh)
  # Debian's policy checks: no error and no warning.
  lintian --fail-on error,warning "$deb"
  tests/package_install_test.sh "$deb"
}
stage package package

echo "=== tests slow (the bad-input session) ==="
if ! wait "$slow"; then
  cat "$logs/slow.log"
  exit 1
fi
tail -n 4 "$logs/slow.log"
slow=
wait_for tidied
wait "$second"
trap - EXIT
echo "clang-tidy: clean (build/test-logs/second-track.log)"

print_times
