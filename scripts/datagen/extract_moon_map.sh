#!/bin/sh
# Extracts the public-domain lunar surface map (USGS Astrogeology and
# Clementine data, 1024x512, equirectangular, longitude 0 at the centre) from
# Debian's stellarium-data once, with its copyright file. The package is far
# too large to install for one picture, so it is downloaded and unpacked in a
# scratch folder, never installed. The map is committed as
# data/sources/moon_map.png; the picture generator projects it onto the
# moon discs.
#
#     sh scripts/datagen/extract_moon_map.sh
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get download stellarium-data
dpkg-deb -x stellarium-data_*.deb unpacked
cp unpacked/usr/share/stellarium/textures/moon.png "$here/data/sources/moon_map.png"
cp unpacked/usr/share/doc/stellarium-data/copyright "$here/data/sources/moon_map-COPYRIGHT.TXT"
echo "moon map: $(ls stellarium-data_*.deb)"
