#!/usr/bin/env bash
# The whole program under Xvfb beside its floor (bench/start: an empty Qt
# window with the main window's size and 22 tab captions), measured in one
# run, in turns: the ordinary start to the first painted window, the resident
# memory 3 s after the start and after visiting every tab, the idle CPU and
# wake-ups with the window shown and hidden in the tray, and each tab's first
# visit and revisit. For each figure it prints the floor, the program's
# figure, their ratio and the budget; it always exits 0 (a measurement, not
# a test). `profile` (not run unless named) profiles the start, idle seconds
# and the tab visits with callgrind; give it a build with debug information.
#
#   scripts/bench-start.sh [BUILD_DIR] [start] [memory] [idle] [tabs] [profile]
#
# BUILD_DIR defaults to build-bench (an optimised build, made here). ROUNDS,
# MEM_ROUNDS, TAB_ROUNDS, IDLE_SECONDS, SETTLE_SECONDS and KEEP: see
# scripts/bench-start.py.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-bench
what=()
for arg in "$@"; do
  case "$arg" in
    start | memory | idle | tabs | profile) what+=("$arg") ;;
    *) build=$(cd "$arg" 2>/dev/null && pwd || echo "$arg") ;;
  esac
done

for tool in Xvfb trayer valgrind; do
  command -v "$tool" >/dev/null || { "$here/scripts/install-deps.sh" --bench; break; }
done
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"${JOBS:-8}" --target orbisal orbisal_start_floor >/dev/null
exec python3 "$here/scripts/bench-start.py" "$build" "${what[@]}"
