#!/usr/bin/env bash
# The About tab's hidden tune, "On This Day/Orbisal Tune.wav": a short
# phrase of sine notes with a soft fade, synthesised by sox (no recording).
# Rerun after changing the notes and commit the file it writes.
set -euo pipefail
out="$(dirname "$0")/../../data/program/On This Day/Orbisal Tune.wav"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# (semitones above A4, seconds): C5 E5 G5 C6 G5 A5 B5 C6, a rising phrase
# in C major ending on the octave.
notes=("3 0.25" "7 0.25" "10 0.25" "15 0.5" "10 0.25" "12 0.25" "14 0.25" "15 0.75")
parts=()
i=0
for n in "${notes[@]}"; do
  set -- $n
  sox -q -n -r 22050 -c 1 -b 16 "$tmp/$i.wav" synth "$2" sine "%$1" fade q 0.01 "$2" 0.05 vol 0.5
  parts+=("$tmp/$i.wav")
  i=$((i + 1))
done
sox -q "${parts[@]}" "$out" fade q 0 -0 0.3
echo "wrote $out"
