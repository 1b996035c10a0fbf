#!/usr/bin/env bash
# Installs what building, running and testing Orbisal needs on Debian 12.
# Every dependency is a Debian package; nothing is downloaded from elsewhere.
# iputils-ping: the connection check asks the system ping, never a raw socket.
# qt6-wayland: Qt's platform plugin for Wayland sessions (else XWayland).
# qt6-svg-dev: the build draws the desktop icon's sizes from its SVG.
# zlib1g-dev: downloads unpack gzip/deflate answers themselves, under their
# size limit.
# python3: the build's check that each library links what it includes.
#   --test  also what only the tests use: chrony (a real time server on
#           loopback for the clock-sync client), poppler-utils (PDF pages),
#           GNU units (the reference for the conversion factors),
#           desktop-file-utils and appstream (the validators of the installed
#           menu entry and metainfo), locales, with de_DE.UTF-8 generated
#           (the file readers and writers are run under a decimal comma),
#           and dbus-daemon (a private bus for the mock logind and timedated)
#   --fuzz  also clang and its libFuzzer runtime, for scripts/fuzz.sh
#   --peer  also node and npm, for the benchmark peer of
#           scripts/bench-astronomy.sh (never a dependency of the program)
#   --data  also python3-ephem, the independent ephemeris of the reference
#           scripts (scripts/make-*-reference.py)
#   --bench also what scripts/bench-start.sh runs the program with: Xvfb,
#           trayer (a system tray for the hidden window) and valgrind (its
#           callgrind profiles), and imagemagick, whose compare tells
#           scripts/window-screens.sh which screenshots differ
set -euo pipefail
packages=(
  cmake g++ make pkg-config python3
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-wayland libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  sox fonts-dejavu-core fonts-comfortaa fonts-liberation2 xplanet-images
  iputils-ping zlib1g-dev
)
test=0
for arg in "$@"; do
  case "$arg" in
    --test) packages+=(chrony poppler-utils units desktop-file-utils appstream locales dbus-daemon) test=1 ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --peer) packages+=(nodejs npm) ;;
    --data) packages+=(python3-ephem) ;;
    --bench) packages+=(xvfb trayer valgrind imagemagick) ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
if ((${#missing[@]})); then
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
# The locale tests need a decimal-comma locale; Debian ships none compiled.
if ((test)) && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
