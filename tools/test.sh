#!/usr/bin/env bash
# Builds everything and runs all tests under Wine (one Wine process per test).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QV_BUILD_DIR:-$root/build}
"$root/tools/build.sh" || exit 1

source "$root/tools/wine-env.sh"
export WINEPREFIX=$build/wineprefix
wineserver -p </dev/null >/dev/null 2>&1 &
# Tests spend most of their time waiting on Wine, not computing: run four per core.
ctest --test-dir "$build" -j"$(( $(nproc) * 4 ))" --output-on-failure "$@"
rc=$?
wineserver -k </dev/null >/dev/null 2>&1
exit $rc
