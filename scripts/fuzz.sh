#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a
# while (FUZZ_SECONDS, default 60) on a copy of its seed corpus. Not part of
# the tests; a crash leaves its input as build-fuzz/fuzz/crash-* .
#   bash scripts/fuzz.sh [target ...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-fuzz
"$here/scripts/install-deps.sh" --fuzz
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORBISAL_BUILD_FUZZ=ON -DORBISAL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target orbisal_fuzz_targets -j"$(nproc)"
targets=("$@")
((${#targets[@]})) || targets=(ini locations news settings datetext records forecast_darksky forecast_yahoo
  forecast_openmeteo feed rates newsletter)
for t in "${targets[@]}"; do
  corpus=$build/fuzz/corpus-$t
  mkdir -p "$corpus"
  cp -n "$here/tests/fuzz/corpus/$t/"* "$corpus/" 2>/dev/null || true
  (cd "$build/fuzz" && ./fuzz_"$t" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=65536 "$corpus")
done
