#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. A
# compiler warning stops the build here, so the count stays at zero.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$build" -DORBISAL_WARNINGS_AS_ERRORS=ON
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
