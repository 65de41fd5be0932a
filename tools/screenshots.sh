#!/usr/bin/env bash
# Takes a picture of every dialog and window of the sample host: runs DemoHost.exe /bilder under
# Xvfb with Wine's X11 driver and writes build/screenshots/<name>.png for each window it shows.
# The list of windows is in demo/DemoPictures.cpp.
#
#   QV_DISPLAY=:105 tools/screenshots.sh     # X display to use (default :99); started if not running
#   QV_BUILD_DIR=...                         # build folder (default ./build); built first
#   QV_BILDER=Bank_Korrektur,Sammelzahlung   # only these pictures (names as in DemoPictures.cpp)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QV_BUILD_DIR:-$root/build}
display=${QV_DISPLAY:-:99}
out=$build/screenshots
pending=$out/pending

QV_BUILD_DIR=$build "$root/tools/build.sh"
rm -rf "$out"
mkdir -p "$pending"

xvfb_pid=
host_pid=
cleanup() {
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  # The X11 prefix's server ends with the host; wait for it so no Wine process outlives the script.
  WINEPREFIX=$build/wineprefix-x11 wineserver -k 2>/dev/null || true
  rm -rf "$pending"
}
trap cleanup EXIT

if ! xdpyinfo -display "$display" >/dev/null 2>&1; then
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
fi
export DISPLAY=$display

# A prefix of its own: the test runs' Wine desktop uses the null driver, this one draws on X.
export QV_WINEPREFIX=$build/wineprefix-x11
log=$out/DemoHost.log
"$root/tools/wine-run.sh" "$build/bin/DemoHost.exe" /bilder "Z:${pending//\//\\}" >"$log" 2>&1 &
host_pid=$!

# Capture each window the host announces, then tell it to go on by deleting the file.
capture() {
  local ready=$1 name x y w h
  name=$(basename "$ready" .ready)
  read -r x y w h <"$ready"
  import -display "$display" -window root -crop "${w}x${h}+${x}+${y}" +repage "$out/$name.png"
  echo "$out/$name.png (${w}x${h} at ${x},${y})"
  rm -f "$ready"
}
while kill -0 "$host_pid" 2>/dev/null; do
  for ready in "$pending"/*.ready; do
    [ -e "$ready" ] && capture "$ready"
  done
  sleep 0.2
done
rc=0
wait "$host_pid" || rc=$?
host_pid=
if [ $rc -ne 0 ]; then
  echo "DemoHost /bilder endete mit $rc:" >&2
  cat "$log" >&2
fi
exit $rc
