#!/usr/bin/env bash
# Without a display the program says so in one Hungarian line and exits with
# status 1: no abort, no core file, no English message from the toolkit.
#   no_display_test.sh PROGRAM
set -euo pipefail
app=$(realpath "$1")
expected='sorvane-flow: nincs kijelző, amelyen az ablak megjelenhetne (sem a DISPLAY, sem a WAYLAND_DISPLAY nem ad elérhető kijelzőt).'
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {  # description, then the environment changes for env
  local what=$1
  shift
  local status=0
  (cd "$work" && ulimit -c unlimited && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$app" >"$work/out" 2>"$work/err") || status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAIL ($what): exit status $status, not 1"
    failures=$((failures + 1))
  elif [ "$(cat "$work/err")" != "$expected" ] || [ -s "$work/out" ]; then
    echo "FAIL ($what): printed:"
    cat "$work/out" "$work/err"
    failures=$((failures + 1))
  elif compgen -G "$work/core*" >/dev/null; then
    echo "FAIL ($what): left a core file"
    failures=$((failures + 1))
  fi
}

# A display number nobody serves.
free=900
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
check "no DISPLAY" -u DISPLAY
check "DISPLAY=:$free, which no server serves" DISPLAY=":$free"
check "WAYLAND_DISPLAY without a compositor" -u DISPLAY XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-none QT_QPA_PLATFORM=wayland
[ "$failures" -eq 0 ] || exit 1
echo "3 passed, 0 failed"
