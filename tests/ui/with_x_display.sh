#!/usr/bin/env bash
# Runs a command against a real X server: a fresh Xvfb display with a small
# window manager, so windows get activated and focus returns after a modal
# box closes, as on a desktop. The display is removed afterwards.
set -euo pipefail

displayfile=$(mktemp)
# XVFB_SCREEN sets the screen's size, e.g. 1024x600x24.
Xvfb -displayfd 5 -screen 0 "${XVFB_SCREEN:-2560x1600x24}" -nolisten tcp 5>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$displayfile" ] && break
  sleep 0.05
done
export DISPLAY=":$(cat "$displayfile")"
rm -f "$displayfile"
openbox >/dev/null 2>&1 &
wm=$!
cleanup() {
  kill "$wm" "$xvfb" 2>/dev/null || true
  wait "$wm" "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
# Wait for the window manager to take the screen.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
export QT_QPA_PLATFORM=xcb
"$@"
