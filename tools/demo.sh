#!/usr/bin/env bash
# Builds everything and runs the sample host under Wine.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QV_BUILD_DIR:-$root/build}
"$root/tools/build.sh"
exec "$root/tools/wine-run.sh" "$build/bin/DemoHost.exe" "$@"
