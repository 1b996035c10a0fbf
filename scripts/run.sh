#!/usr/bin/env bash
# Installs what is missing, builds Orbisal and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build"
exec "$here/build/bin/orbisal" "$@"
