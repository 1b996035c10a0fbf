#!/usr/bin/env bash
# Builds an optimised tree and runs every benchmark (not part of the tests).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-bench}
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)"
for b in "$build"/bench/*; do
  if [ -f "$b" ] && [ -x "$b" ]; then "$b" --benchmark_min_time=0.2; fi
done
