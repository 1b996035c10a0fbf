#!/usr/bin/env bash
# Installs what building, running and testing Orbisal needs on Debian 12.
# Every dependency is a Debian package; nothing is downloaded from elsewhere.
# iputils-ping: the connection check asks the system ping, never a raw socket.
# zlib1g-dev: downloads unpack gzip/deflate answers themselves, under their
# size limit.
#   --test  also what only the tests use: chrony (a real time server on
#           loopback for the clock-sync client), poppler-utils (PDF pages),
#           GNU units (the reference for the conversion factors) and locales
#           with de_DE.UTF-8 made (a desktop whose numbers have a decimal
#           comma; without it the tests make a locale of their own)
#   --fuzz  also clang and its libFuzzer runtime, for scripts/fuzz.sh
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  sox fonts-dejavu-core fonts-comfortaa fonts-liberation2 xplanet-images
  iputils-ping zlib1g-dev
)
for arg in "$@"; do
  case "$arg" in
    --test) packages+=(chrony poppler-utils units locales) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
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
for arg in "$@"; do
  if [ "$arg" = --test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
done
