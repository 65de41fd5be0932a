#!/usr/bin/env bash
# Compiles and links the 32-bit build without running it: the libraries, the stand-ins and the
# sample host (with --all also the tests and benchmarks). For machines whose kernel runs no
# 32-bit programs, where tools/test.sh builds and tests the 64-bit DLLs only; this keeps the
# 32-bit build from rotting. Without debug information, into ./build-i686 (QV_BUILD32_DIR).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QV_BUILD32_DIR:-$root/build-i686}

"$root/tools/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=Debug -DQV_DEBUG_INFO=none >/dev/null
targets=(DemoHost)
[ "${1:-}" = --all ] && targets=(all)
cmake --build "$build" --target "${targets[@]}"
echo "32-bit build compiles: $build"
