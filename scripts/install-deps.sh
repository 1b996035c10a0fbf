#!/usr/bin/env bash
# Installs what building, running and testing Orbisal needs on Debian 12.
# Every dependency is a Debian package; nothing is downloaded from elsewhere.
# iputils-ping: the connection check asks the system ping, never a raw socket.
#   --test  also what only the tests use: chrony (a real time server on
#           loopback for the clock-sync client), poppler-utils (PDF pages)
#           and GNU units (the reference for the conversion factors)
#   --fuzz  also clang and its libFuzzer runtime, for scripts/fuzz.sh
#   --peer  also node and npm, for the benchmark peer of
#           scripts/bench-astronomy.sh (never a dependency of the program)
#   --data  also python3-ephem, the independent ephemeris of the reference
#           scripts (scripts/make-*-reference.py)
#   --bench also what scripts/bench-start.sh runs the program with: Xvfb,
#           trayer (a system tray for the hidden window) and valgrind (its
#           callgrind profiles)
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  sox fonts-dejavu-core fonts-comfortaa fonts-liberation2 xplanet-images
  iputils-ping
)
for arg in "$@"; do
  case "$arg" in
    --test) packages+=(chrony poppler-utils units) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --peer) packages+=(nodejs npm) ;;
    --data) packages+=(python3-ephem) ;;
    --bench) packages+=(xvfb trayer valgrind) ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
