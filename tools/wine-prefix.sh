#!/usr/bin/env bash
# Creates the project's Wine prefix ($WINEPREFIX) once; safe when many tests start at once.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine-env.sh"
: "${WINEPREFIX:?WINEPREFIX not set}"
[ -f "$WINEPREFIX/.qv-ready" ] && exit 0

mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
[ -f "$WINEPREFIX/.qv-ready" ] && exit 0

rm -rf "$WINEPREFIX"
log=$(mktemp)
{
  wineboot -i
  wine reg import "$(winepath -w "$here/wine-prefix.reg")"
  wineserver -w
} </dev/null >"$log" 2>&1
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Wine-Präfix konnte nicht angelegt werden:" >&2; cat "$log" >&2; rm -f "$log"; exit 1
fi
rm -f "$log"
touch "$WINEPREFIX/.qv-ready"
