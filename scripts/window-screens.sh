#!/usr/bin/env bash
# Pictures of the 22 tab pages of the whole window under Xvfb, at 100 % and
# 200 %, and their comparison pixel by pixel.
#   bash scripts/window-screens.sh shoot <build-folder> <output-folder>
#     writes <output-folder>/100/*.png and <output-folder>/200/*.png
#   bash scripts/window-screens.sh compare <folder-a> <folder-b>
#     prints the number of differing pixels of each pair (ImageMagick's
#     `compare -metric AE`) and the window's captions, and fails when any differ
set -euo pipefail
# Xvfb and ImageMagick come with the benchmark tools.
for tool in xvfb-run compare; do
  command -v "$tool" >/dev/null || { "$(dirname "$0")/install-deps.sh" --bench; break; }
done
case "${1:-}" in
  shoot)
    build=$(cd "$2" && pwd)
    mkdir -p "$3"
    out=$(cd "$3" && pwd)
    for scale in 100 200; do
      work=$(mktemp -d)
      mkdir -m 700 "$work/run"
      # A home of its own, so the run touches no real user's files.
      env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$work/share" XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 TZ=UTC QT_SCALE_FACTOR=$((scale / 100)) \
        xvfb-run -a -s "-screen 0 1600x1200x24" "$build/tests/window_screens" "$out/$scale" "$work"
      rm -rf "$work"
    done
    ;;
  compare)
    status=0
    for a in "$2"/*/*.png; do
      rel=${a#"$2"/}
      b="$3/$rel"
      if [[ ! -f $b ]]; then
        echo "$rel: missing in $3"
        status=1
        continue
      fi
      n=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
      echo "$rel: $n"
      [[ $n == 0 ]] || status=1
    done
    for a in "$2"/*/captions.txt; do
      rel=${a#"$2"/}
      if diff -u "$a" "$3/$rel"; then echo "$rel: same"; else status=1; fi
    done
    exit $status
    ;;
  *)
    sed -n 2,9p "$0"
    exit 2
    ;;
esac
