#!/usr/bin/env bash
# Installs the Debian package with apt, starts the installed program from its
# desktop entry's Exec line under Xvfb, checks that its window appears with
# its caption, and removes the package again.
#   package_install_test.sh PACKAGE.deb
set -euo pipefail
cd "$(dirname "$0")/.."

deb=$(realpath "$1")
id=example.vavizir_irod.sorvane_flow
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
fail() {
  echo "FAIL: $*"
  exit 1
}
if dpkg-query -W -f='${Status}' sorvane-flow 2>/dev/null | grep -q "install ok installed"; then
  fail "sorvane-flow is already installed here; the test would remove it"
fi
remove() { as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq sorvane-flow >/dev/null 2>&1 || true; }
trap remove EXIT

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
[ "$(command -v sorvane-flow)" = /usr/bin/sorvane-flow ] || fail "sorvane-flow is not on the PATH"
entry=/usr/share/applications/$id.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
for icon in scalable/apps/$id.svg 16x16/apps/$id.png 48x48/apps/$id.png 256x256/apps/$id.png; do
  [ -f "/usr/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done
[ -f "/usr/share/metainfo/$id.metainfo.xml" ] || fail "no metainfo"
[ -f /usr/share/mime/packages/sorvane-flow-circuit.xml ] || fail "no circuit file type"
grep -q '^MimeType=application/x-sorvane-flow-circuit;$' "$entry" || fail "the desktop entry does not open circuit files"
for doc in doc/sorvane-flow/copyright doc/sorvane-flow/changelog.gz man/man1/sorvane-flow.1.gz \
  man/hu/man1/sorvane-flow.1.gz; do
  [ -f "/usr/share/$doc" ] || fail "no $doc"
done
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY sorvane-flow --version)" = "Sorvane - Flow 1.0.0" ] ||
  fail "the installed program does not tell its version without a display"

# The Exec line as a launcher runs it without a file: its field code dropped.
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[fFuU]//')
export EXEC_LINE=$exec_line
tests/desktop/with_x_display.sh bash -c '
  $EXEC_LINE &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Sorvane - Flow\$" | head -n 1)
  kill "$pid" 2>/dev/null || true
  [ -n "$window" ]' || fail "the installed program showed no window titled Sorvane - Flow"
remove
if dpkg-query -W -f='${Status}' sorvane-flow 2>/dev/null | grep -q "install ok installed"; then
  fail "the package was not removed"
fi
echo "1 passed, 0 failed"
