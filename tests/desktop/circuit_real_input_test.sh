#!/usr/bin/env bash
# The circuit's window driven with real X keyboard and mouse events
# (xdotool), as a person does: the program opens a circuit file given on its
# command line (a file manager's double-click), a double-click on a cell
# opens its editor, the typed length is taken, the title shows the unsaved
# change, Ctrl+S saves it; the saved file then gives the command line the
# figures the window showed; the section commands' keys work from the
# window's fields. Run under with_x_display.sh.
#   circuit_real_input_test.sh PROGRAM CIRCUITS_DIR
set -euo pipefail

app=$(realpath "$1")
circuits=$(realpath "$2")
shots=${SCREENSHOT_DIR:-screenshots}
mkdir -p "$shots"
export LANG=hu_HU.UTF-8 LC_ALL=hu_HU.UTF-8
work=$(mktemp -d)
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config
file=$work/lakas.kor
cp "$circuits/heating-v1.kor" "$file"
chmod u+w "$file"

fail() {
  echo "FAIL: $*"
  import -window root "$shots/circuit-real-input-failure.png" 2>/dev/null || true
  exit 1
}
eventually() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

"$app" "$file" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT

title='Lakás fűtési köre – Kör – Sorvane - Flow'
wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
[ -n "$wid" ] || fail "the circuit's window did not open with the file"
xdotool windowactivate --sync "$wid"
sleep 0.3

# The sections' table has the keyboard, on the first section's label: three
# to the right is its length, F2 opens its editor.
xdotool key --clearmodifiers Right Right Right F2
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 12
xdotool key Return
modified() { xdotool search --onlyvisible --name "^Lakás fűtési köre\\* – Kör" >/dev/null 2>&1; }
eventually modified || fail "the title does not show the unsaved change"
import -window "$wid" "$shots/circuit-real-input-edited.png"

xdotool key --clearmodifiers ctrl+s
saved() { python3 -c 'import json,sys; sys.exit(json.load(open(sys.argv[1]))["sections"][0]["length_m"] != 12)' "$file"; }
eventually saved || fail "Ctrl+S did not save the length of 12 m"
eventually bash -c "xdotool search --onlyvisible --name '^$title\$' >/dev/null" || fail "the title still shows a change after saving"
env -u DISPLAY "$app" --circuit "$file" | grep -qF 'Összes nyomásveszteség [kPa]: 20,232' ||
  fail "the saved file does not give the command line the window's total"
# The section commands' keys reach the window from its fields as from its
# table: Ctrl++ in the name field adds a section after the selected one,
# Ctrl+Shift+Down moves it down, Ctrl+- in the margin field takes it away.
NAME="300 46"
MARGIN="1120 76"
sections() { python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(len(d["sections"]), d["sections"][-1]["label"])' "$file"; }
xdotool mousemove --window "$wid" $NAME click 1
sleep 0.2
xdotool key --clearmodifiers ctrl+plus
sleep 0.3
xdotool key --clearmodifiers ctrl+shift+Down
sleep 0.3
xdotool key --clearmodifiers ctrl+s
has_sections() { [ "$(sections)" = "$1" ]; }
eventually has_sections "3 Szakasz 3" || fail "Ctrl++ in the name field and Ctrl+Shift+Down gave: $(sections)"
import -window "$wid" "$shots/circuit-real-input-added.png"
xdotool mousemove --window "$wid" $MARGIN click 1
sleep 0.2
xdotool key --clearmodifiers ctrl+minus
sleep 0.3
xdotool key --clearmodifiers ctrl+s
eventually has_sections "2 Osztó – radiátor" || fail "Ctrl+- in the margin field gave: $(sections)"
echo "1 passed, 0 failed"
