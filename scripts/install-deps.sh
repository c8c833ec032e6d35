#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, run and test, and
# the Hungarian locale the tests run under. Does nothing when all is there.
set -euo pipefail

packages=(
  build-essential cmake g++
  libgtest-dev libbenchmark-dev
  locales
)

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
if ! locale -a 2>/dev/null | grep -qi '^hu_HU\.utf-\?8$'; then
  echo "Generating the hu_HU.UTF-8 locale"
  as_root localedef -i hu_HU -f UTF-8 hu_HU.UTF-8
fi
