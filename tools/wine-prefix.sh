#!/usr/bin/env bash
# Creates the project's Wine prefix ($WINEPREFIX) once; safe when many tests start at once.
# A prefix made by an older version of this set-up is made again.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine-env.sh"
: "${WINEPREFIX:?WINEPREFIX not set}"
stamp=$({ cat "$here/wine-prefix.sh" "$here/wine-prefix.reg"; echo "$WINEARCH"; } | md5sum | cut -d' ' -f1)
ready() { [ "$(cat "$WINEPREFIX/.qv-ready" 2>/dev/null)" = "$stamp" ]; }
ready && exit 0

mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
ready && exit 0

# Wine's own fonts (Tahoma for "MS Shell Dlg", Marlett for the caption buttons' glyphs, the
# bitmap fonts) come with fonts-wine, but Debian's Wine looks for them in a folder that does not
# exist; without them every dialog falls back to another face and the caption buttons show
# letters. The Windows font folder of the prefix is searched, so link them there.
wine_fonts=/usr/share/wine/fonts

[ -d "$WINEPREFIX" ] && wineserver -k </dev/null >/dev/null 2>&1
rm -rf "$WINEPREFIX"
log=$(mktemp)
{
  wineboot -i
  wine reg import "$(winepath -w "$here/wine-prefix.reg")"
  wineserver -w
  ln -sf "$wine_fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
  # Drive Z: (the Unix root) gets a device of its own that can be read. Without it, every
  # GetVolumeInformation of Z: (the file dialogs ask it for every drive they list) opens the root
  # file system's block device, which an unprivileged user (or a container) may not read, and
  # Wine writes "wine: Read access denied for device ..." into the program's output. Label and
  # serial come out as before: none.
  ln -sfn /dev/null "$WINEPREFIX/dosdevices/z::"
} </dev/null >"$log" 2>&1
if [ ! -f "$WINEPREFIX/system.reg" ] || [ ! -e "$WINEPREFIX/drive_c/windows/Fonts/marlett.ttf" ]; then
  echo "Wine-Präfix konnte nicht angelegt werden:" >&2; cat "$log" >&2; rm -f "$log"; exit 1
fi
rm -f "$log"
echo "$stamp" >"$WINEPREFIX/.qv-ready"
