#!/usr/bin/env bash
# install_test.sh <build folder> <folder for temporary files>
#
# `cmake --install --strip` into a fresh DESTDIR under prefix /usr, then:
# the program, its sound module, its data, the menu entry, the metainfo and
# the icon sizes are there; the validators accept the entry and the metainfo;
# the binaries have no symbols left; the program itself does not load Qt
# Multimedia; the entry's Exec and Icon and the metainfo's launchable name
# what was installed; install_manifest.txt lists exactly the installed files,
# and removing them (the README's uninstall) leaves no file behind.
set -euo pipefail
build=$1
mkdir -p "$2"
dest=$(cd "$(mktemp -d "$2/install.XXXXXX")" && pwd -P)
manifest=$build/install_manifest.txt
saved=
# A real install from this build keeps its manifest: it is put back after.
if [ -e "$manifest" ]; then
  saved=$dest.manifest
  cp -p "$manifest" "$saved"
fi
cleanup() {
  rm -rf "$dest"
  if [ -n "$saved" ]; then mv -f "$saved" "$manifest"; else rm -f "$manifest"; fi
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
need() {
  command -v "$1" >/dev/null || { echo "FAILED: $1 is missing (scripts/install-deps.sh --test installs $2)" >&2; exit 1; }
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need readelf binutils

DESTDIR=$dest cmake --install "$build" --prefix /usr --strip >"$dest.log" 2>&1 || {
  cat "$dest.log" >&2
  rm -f "$dest.log"
  exit 1
}
rm -f "$dest.log"
usr=$dest/usr
id=io.github.orbisal.Orbisal
entry=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml

for f in bin/orbisal lib/orbisal/orbisal-sound.so share/orbisal/OR2003.INI share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/orbisal.svg; do
  [ -f "$usr/$f" ] || fail "$f is not installed"
done
[ -x "$usr/bin/orbisal" ] || fail "bin/orbisal is not executable"

# Each PNG is as large as its folder says: width and height are the two
# big-endian words after the PNG signature and the IHDR header.
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/orbisal.png
  if [ ! -f "$png" ]; then
    fail "the ${size}x${size} icon is not installed"
    continue
  fi
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done

# Stripped: no symbol table and no debug sections.
for f in bin/orbisal lib/orbisal/orbisal-sound.so; do
  [ -f "$usr/$f" ] || continue
  sections=$(readelf -S -W "$usr/$f")
  unstripped=$(grep -oE '\.symtab|\.debug_[a-z_]+' <<<"$sections" | tr '\n' ' ' || true)
  [ -z "$unstripped" ] || fail "$f is not stripped: $unstripped"
  [ -n "$sections" ] || fail "readelf reads no sections of $f"
done
# The audio libraries come with the sound module at the first sound, not
# with the program at every start.
if readelf -d -W "$usr/bin/orbisal" | grep -q 'NEEDED.*libQt6Multimedia'; then
  fail "bin/orbisal loads Qt Multimedia at start instead of through lib/orbisal/orbisal-sound.so"
fi

desktop-file-validate "$entry" || fail "desktop-file-validate refuses $id.desktop"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli refuses $id.metainfo.xml"
# The installed tree as a whole: the metainfo's desktop entry is found there.
appstreamcli validate-tree --no-net --explain "$usr" || fail "appstreamcli refuses the installed tree"

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Categories)" = "Office;Calendar;" ] || fail "Categories=$(value Categories)"
exec_line=$(value Exec)
[ -x "$usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not the installed program"
[ "$(value Icon)" = orbisal ] || fail "Icon=$(value Icon)"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"

# The manifest lists every installed file and nothing else ...
(cd "$dest" && find . -type f -o -type l | sed 's|^\.||' | LC_ALL=C sort) >"$dest.found"
# (It names the files as installed, without the DESTDIR in front.)
LC_ALL=C sort "$manifest" >"$dest.listed"
if ! diff -u "$dest.listed" "$dest.found" >"$dest.diff"; then
  fail "install_manifest.txt differs from the installed files:"
  head -40 "$dest.diff" >&2
fi
rm -f "$dest.found" "$dest.listed" "$dest.diff"
# ... so removing what it lists leaves no file (names with spaces included).
sed "s|^|$dest|" "$manifest" | xargs -d '\n' rm -f --
left=$(find "$dest" -type f -o -type l)
[ -z "$left" ] || fail "files left after removing the manifest's list: $(head -5 <<<"$left")"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed, validated and removed: $(wc -l <"$manifest") files"
