#!/usr/bin/env bash
# Installs the Debian packages the project needs, and the Hungarian locale
# the tests run under. Does nothing when all is there.
#   install-deps.sh        to build and run the program
#   install-deps.sh web    to build the web page (emscripten)
#   install-deps.sh test   all of it, and what the tests need (an X server,
#                          input tools, a browser)
set -euo pipefail

packages=(
  build-essential cmake ninja-build g++ locales file
  qt6-base-dev qt6-svg-dev libgl-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-lato qt6-translations-l10n
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
)
# The web page: the core in WebAssembly, the page's icons.
web_packages=(cmake ninja-build emscripten node-acorn librsvg2-bin pngquant optipng terser cleancss libgtest-dev
              nlohmann-json3-dev)
if [ "${1:-}" = web ]; then
  packages=("${web_packages[@]}")
fi
if [ "${1:-}" = test ]; then
  packages+=("${web_packages[@]}")
  # the web page in a real browser
  packages+=(chromium chromium-driver python3-selenium)
  # npm, for the test tools Debian has no package of (tests/web/package.json),
  # where the machine has none of its own
  command -v npm >/dev/null || packages+=(npm)
  packages+=(xvfb xauth x11-utils openbox xdotool xclip imagemagick)
  # the sanitizer build and the fuzzers
  packages+=(clang libclang-rt-14-dev)
  # the style check
  packages+=(clang-format clang-tidy)
  # compilations kept between runs of the test command
  packages+=(ccache)
  # reading the window through the accessibility tree in the bad-input session
  packages+=(dbus at-spi2-core python3 python3-pyatspi)
  # checks of the desktop entry, the metainfo and the package
  packages+=(desktop-file-utils appstream lintian)
  # reading the calculation sheet back from its PDF
  packages+=(poppler-utils)
  # the core cross-built for Windows and run under wine
  packages+=(g++-mingw-w64-x86-64-posix wine64)
fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Number text must not follow the C library's locale; the tests prove it
# under a Hungarian one, which has to exist for that.
[ "${1:-}" != web ] || exit 0
if ! locale -a 2>/dev/null | grep -qi '^hu_HU\.utf-\?8$'; then
  echo "Generating the hu_HU.UTF-8 locale"
  as_root localedef -i hu_HU -f UTF-8 hu_HU.UTF-8
fi
