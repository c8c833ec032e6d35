#!/usr/bin/env bash
# Runs a command against a real X server: a fresh Xvfb display with a small
# window manager, so windows get activated and focus returns after a modal
# box closes, as on a desktop. The display is removed afterwards.
#
# The command starts only once the window manager gives the focus to a new
# window: a window mapped while the manager is still starting up is taken on
# without ever being activated, which fails every test that waits for that.
# If the display or the manager does not come up in X_START_TIMEOUT seconds
# (default 60), the script says so and exits with status 1.
set -euo pipefail

say() { echo "with_x_display: $*" >&2; }
deadline=$((SECONDS + ${X_START_TIMEOUT:-60}))
logdir=$(mktemp -d)
xvfb=
wm=
probe=
probe_started=0
cleanup() {
  for pid in $probe $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$logdir"
}
trap cleanup EXIT
alive() { [ -n "$1" ] && kill -0 "$1" 2>/dev/null; }
give_up() {
  say "$1"
  for log in "$logdir"/*.log; do
    [ -s "$log" ] && sed "s|^|  $(basename "$log" .log): |" "$log" >&2
  done
  exit 1
}

# XVFB_SCREEN sets the screen's size, e.g. 1024x600x24. Xvfb writes its
# display number once it accepts connections.
Xvfb -displayfd 5 -screen 0 "${XVFB_SCREEN:-2560x1600x24}" -nolisten tcp \
  5>"$logdir/display" >"$logdir/Xvfb.log" 2>&1 &
xvfb=$!
until [ -s "$logdir/display" ]; do
  alive "$xvfb" || give_up "Xvfb ended before it opened a display"
  ((SECONDS < deadline)) || give_up "Xvfb opened no display in time"
  sleep 0.05
done
DISPLAY=":$(cat "$logdir/display")"
export DISPLAY

# The window id that has the focus, as the window manager announces it;
# empty before it has given the focus to any window.
active_window() {
  local line
  line=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null) || return 0
  [[ $line =~ (0x[0-9a-f]+)$ ]] && [ "${BASH_REMATCH[1]}" != 0x0 ] && echo "${BASH_REMATCH[1]}"
  return 0
}

# Starts the window manager (again, should it have ended) and a small probe
# window, until the manager gives the probe the focus.
until [ -n "$(active_window)" ]; do
  ((SECONDS < deadline)) || give_up "the window manager did not activate a new window in time"
  alive "$xvfb" || give_up "Xvfb ended"
  if ! alive "$wm"; then
    [ -z "$wm" ] || say "the window manager ended; starting it again"
    openbox >>"$logdir/openbox.log" 2>&1 &
    wm=$!
    # The probe is mapped only after the manager has taken the screen.
    if alive "$probe"; then kill "$probe" 2>/dev/null || true; fi
    probe=
  fi
  # A probe mapped while the manager was still starting up is never
  # activated: give up on it after two seconds and map another.
  if alive "$probe" && ((SECONDS - probe_started >= 2)); then kill "$probe" 2>/dev/null || true; fi
  alive "$probe" || probe=
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || check=
  if [ -z "$probe" ] && [[ $check == *"window id"* ]]; then
    xmessage -geometry +0+0 "ready?" >>"$logdir/probe.log" 2>&1 &
    probe=$!
    probe_started=$SECONDS
  fi
  sleep 0.05
done
kill "$probe" 2>/dev/null || true
wait "$probe" 2>/dev/null || true
probe=

export QT_QPA_PLATFORM=xcb
"$@"
