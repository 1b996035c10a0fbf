#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. A
# compiler warning stops the ordinary build, so the count stays at zero.
#   bash scripts/test.sh [build-folder]
#   bash scripts/test.sh --sanitize [build-folder]   (default folder: build-sanitize)
# --sanitize builds with -fsanitize=address,undefined; any finding fails its test.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
sanitize=0
build=
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    *) build=$arg ;;
  esac
done
"$here/scripts/install-deps.sh" --test
if ((sanitize)); then
  build=${build:-$here/build-sanitize}
  "$here/scripts/build.sh" "$build" -DORBISAL_SANITIZE=ON -DORBISAL_BUILD_BENCH=OFF
  # intercept_tls_get_addr=0: up to GCC 13 the runtime can take a dynamic TLS
  # block that happens to sit at one offset of a page for an old glibc header,
  # and the leak checker's tracer then crashes after the test has passed.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/scripts/lsan.supp:print_suppressions=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
else
  build=${build:-$here/build}
  "$here/scripts/build.sh" "$build" -DORBISAL_WARNINGS_AS_ERRORS=ON
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
