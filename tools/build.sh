#!/usr/bin/env bash
# Sets up the machine (once), configures and builds everything into ./build.
# Starts the Wine prefix in parallel, so that it is ready when the build is.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

"$root/tools/setup.sh"

build=${QV_BUILD_DIR:-$root/build}
source "$root/tools/wine-env.sh"
case $QV_WINEARCH in
  win64) toolchain=$root/cmake/mingw-x86_64.cmake ;;
  *) toolchain=$root/cmake/mingw-i686.cmake ;;
esac
# A build folder configured for the other architecture is made again.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qE "^CMAKE_TOOLCHAIN_FILE:[A-Z]+=$toolchain\$" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
export WINEPREFIX=$build/wineprefix
mkdir -p "$build"
"$root/tools/wine-prefix.sh" &
prefix_job=$!

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build"
wait "$prefix_job"
