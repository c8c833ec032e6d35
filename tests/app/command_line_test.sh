#!/usr/bin/env bash
# The command line, with no display at all: --help and --version print in
# Hungarian and end with status 0, or with one line on standard error and
# status 1 where standard output cannot be written; an unknown option or an
# argument ends with one line and status 2.
#   command_line_test.sh PROGRAM
set -euo pipefail
app=$(realpath "$1")
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run STATUS ARGS...: runs the program with ARGS and no display; checks the status.
run() {
  local expected=$1
  shift
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" "$@" >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL ($*): status $status, not $expected"
    cat "$work/out" "$work/err"
    failures=$((failures + 1))
    return 1
  fi
}
expect() {  # FILE PATTERN WHAT
  if ! grep -q -- "$2" "$work/$1"; then
    echo "FAIL: $3"
    cat "$work/out" "$work/err"
    failures=$((failures + 1))
  fi
}
lines() { wc -l <"$work/$1"; }

for option in --help -h; do
  if run 0 "$option"; then
    expect out '^Használat: sorvane-flow \[kapcsolók\]$' "$option does not print the usage"
    expect out '^  -v, --version .*Kiírja a program nevét és változatát' "$option does not list --version"
    [ ! -s "$work/err" ] || { echo "FAIL: $option wrote to stderr"; failures=$((failures + 1)); }
  fi
done
for option in --version -v; do
  if run 0 "$option"; then
    [ "$(cat "$work/out")" = "Sorvane - Flow 1.0.0" ] || { echo "FAIL: $option printed '$(cat "$work/out")'"; failures=$((failures + 1)); }
  fi
done
if run 2 --no-such-option; then
  expect err '^sorvane-flow: ismeretlen kapcsoló: --no-such-option (a kapcsolók listája: sorvane-flow --help)$' \
    "an unknown option is not named in one line"
  [ "$(lines err)" -eq 1 ] && [ ! -s "$work/out" ] || { echo "FAIL: not exactly one line for an unknown option"; failures=$((failures + 1)); }
fi
if run 2 --help --no-such-option; then
  expect err 'ismeretlen kapcsoló: --no-such-option' "an unknown option after --help is not refused"
fi
if run 2 calculation.txt; then
  expect err '^sorvane-flow: a program nem vár argumentumot: calculation.txt' "an argument is not refused in one line"
  [ "$(lines err)" -eq 1 ] || { echo "FAIL: not one line for an argument"; failures=$((failures + 1)); }
fi
# Nothing written is no success: a full disk, or standard output closed.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" --help >/dev/full 2>"$work/err" || status=$?
if [ "$status" -ne 1 ]; then
  echo "FAIL (--help >/dev/full): status $status, not 1"
  failures=$((failures + 1))
fi
expect err '^sorvane-flow: nem sikerült kiírni a szabványos kimenetre: ' "a failed write of --help is not reported"
[ "$(lines err)" -eq 1 ] || { echo "FAIL: not one line for a failed write"; failures=$((failures + 1)); }
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" --version >&- 2>"$work/err" || status=$?
if [ "$status" -ne 1 ]; then
  echo "FAIL (--version with standard output closed): status $status, not 1"
  failures=$((failures + 1))
fi
expect err '^sorvane-flow: nem sikerült kiírni a szabványos kimenetre: ' "--version to a closed output is not reported"

[ "$failures" -eq 0 ] || exit 1
echo "9 passed, 0 failed"
