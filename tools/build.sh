#!/usr/bin/env bash
# Sets up the machine (once), configures and builds everything into ./build.
# Starts the Wine prefix in parallel, so that it is ready when the build is.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

"$root/tools/setup.sh"

build=${QV_BUILD_DIR:-$root/build}
export WINEPREFIX=$build/wineprefix
mkdir -p "$build"
"$root/tools/wine-prefix.sh" &
prefix_job=$!

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build"
wait "$prefix_job"
