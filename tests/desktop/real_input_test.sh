#!/usr/bin/env bash
# Drives the real program with real X keyboard and mouse events (xdotool):
# a click on Calculate, and on Exit, while the focused field holds a bad text;
# a wheel turn over a list; Ctrl+C of the calculation's record; a right
# click on the flow field.
# Each must show the message (titled "Hibás bemenő adat") once; after OK the field shows the value put
# back, Calculate runs on it without a second click and is not left pressed,
# and Exit ends the program. Run under with_x_display.sh.
set -euo pipefail

app=$1
shots=${SCREENSHOT_DIR:-screenshots}
mkdir -p "$shots"
export LANG=hu_HU.UTF-8 LC_ALL=hu_HU.UTF-8

fail() {
  echo "FAIL: $*"
  import -window root "$shots/real-input-failure.png" 2>/dev/null || true
  exit 1
}

"$app" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Sorvane - Flow$' | head -n 1)
[ -n "$wid" ] || fail "the window did not appear"
xdotool windowactivate --sync "$wid"
sleep 0.3

# Places in the window: fields, buttons, the rating bar, and an empty spot.
TEXT1="207 260"
TEXT3="207 232"
CALCULATE="310 356"
EXIT="672 409"
BAR="716 276"
AWAY="388 300"
FLUIDS="268 136"

click() { xdotool mousemove --window "$wid" $1 click 1; }
# A click as a hand makes it: the button is held for a moment, long enough
# for the message box to open before the release.
slow_click() {
  xdotool mousemove --window "$wid" $1 mousedown 1
  sleep 0.25
  xdotool mouseup 1
}
type_into() {
  click "$1"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 30 "$2"
}
boxes() { xdotool search --onlyvisible --name '^Hibás bemenő adat$' 2>/dev/null | wc -l; }
# Waits up to 5 s until the number of message boxes on screen is $1 $2 (e.g. -ge 1).
wait_boxes() {
  for _ in $(seq 100); do
    test "$(boxes)" "$1" "$2" && return 0
    sleep 0.05
  done
  return 1
}
# Runs a check until it holds, for up to 5 s: what the program draws or puts
# on the clipboard arrives a little later on a busy machine.
eventually() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
pixel() { import -window "$wid" -crop "1x1+${1}+${2}" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
bar_is() { [ "$(pixel ${BAR// / })" = "$1" ]; }
calculate_button() { import -window "$wid" -crop 140x57+240+328 "$1"; }

# The button as it looks with the focus and the mouse away.
xdotool mousemove --window "$wid" $AWAY
eventually bar_is "#80FF80" || fail "the bar is not green at start-up"
sleep 0.2
calculate_button "$shots/calculate-before.png"

# A good flow of 2 is accepted quietly, and remembered when the field is entered again.
type_into "$TEXT1" 2
xdotool key Tab
sleep 0.4
[ "$(boxes)" -eq 0 ] || fail "a message for an accepted flow"

# A turn of the mouse wheel over the fluid list while the flow field holds a
# bad text: the list does not take the focus, so no check and no message.
type_into "$TEXT1" abc
xdotool mousemove --window "$wid" $FLUIDS click 5
sleep 0.4
[ "$(boxes)" -eq 0 ] || fail "a turn of the wheel over the fluid list took the focus from the flow field"

# A bad flow, then a click on Calculate.
type_into "$TEXT1" abc
slow_click "$CALCULATE"
wait_boxes -ge 1 || fail "no message after clicking Calculate with flow abc"
[ "$(boxes)" -eq 1 ] || fail "more than one message"
# The message's text is checked by the offscreen tests; here the title and
# a picture of the box for the record.
import -window "$(xdotool search --onlyvisible --name '^Hibás bemenő adat$' | head -n 1)" "$shots/real-input-box.png"
# The whole screen too: the window manager's frame shows whether the title
# fits its bar.
import -window root "$shots/real-input-box-frame.png"
xdotool key Return
wait_boxes -eq 0 || fail "the message did not close"
sleep 0.5
[ "$(boxes)" -eq 0 ] || fail "a second message appeared"

# Calculate ran on the flow put back (2 m3/h: a high gradient, red bar).
xdotool mousemove --window "$wid" $AWAY
eventually bar_is "#FF0000" || fail "Calculate did not run on the restored flow (bar $(pixel ${BAR// / }))"
import -window "$wid" "$shots/real-input-after-calculate.png"
looks_as_before() {
  calculate_button "$shots/calculate-after.png"
  difference=$(compare -metric AE "$shots/calculate-before.png" "$shots/calculate-after.png" null: 2>&1 || true)
  [ "$difference" = "0" ]
}
eventually looks_as_before || fail "Calculate looks pressed after the message ($difference pixels differ)"

# Ctrl+C with the focus on Calculate copies the calculation's record: one
# quantity a line, and an HTML table beside it.
xdotool key --clearmodifiers ctrl+c
copied_flow_is() { grep -q "^Térfogatáram	$1	" <<<"$(clipboard)"; }
eventually copied_flow_is 2 || fail "nothing with the flow was copied: '$(clipboard)'"
record=$(clipboard)
grep -q "^Térfogatáram	2	m3/óra$" <<<"$record" || fail "the copied record lacks the flow of 2: '$record'"
grep -q "^Csővezeték mérete	DN25	$" <<<"$record" || fail "the copied record lacks the size"
[ "$(wc -l <<<"$record")" -eq 17 ] || fail "the copied record has $(wc -l <<<"$record") lines, not 17"
xclip -o -selection clipboard -t text/html 2>/dev/null | grep -q "<tr><td>Térfogatáram</td><td>2</td><td>m3/óra</td></tr>" ||
  fail "the copied record has no HTML table"

# The field shows the value put back.
click "$TEXT1"
xdotool key --clearmodifiers ctrl+a ctrl+c
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
eventually clipboard_is 2 || fail "the flow field shows '$(clipboard)', not 2"

# A right click where the pointer is on the flow field (its viewport, not
# the field itself) offers the flow from a heat output: its menu's last item
# opens the dialog.
xdotool mousemove --window "$wid" $TEXT1 click 3
sleep 0.4
xdotool key Up Return
heat_dialog() { xdotool search --onlyvisible --name '^Térfogatáram hőteljesítményből$' >/dev/null 2>&1; }
eventually heat_dialog || fail "a right click on the flow field does not offer the flow from a heat output"
xdotool key Escape
sleep 0.3

# A bad length, then a click on Exit: the message, then the program ends.
type_into "$TEXT3" abc
click "$EXIT"
wait_boxes -ge 1 || fail "no message after clicking Exit with length abc"
xdotool key Return
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then fail "Exit did not end the program"; fi
echo "1 passed, 0 failed"
