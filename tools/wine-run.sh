#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own prefix (the build's
# CMAKE_CROSSCOMPILING_EMULATOR). The prefix lives next to the program's bin folder
# unless QV_WINEPREFIX names one. Output goes through a file, never through the
# caller's pipes, which Wine's background processes would otherwise keep open.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prog=$1; shift
bindir=$(cd "$(dirname "$prog")" && pwd)

export WINEPREFIX=${QV_WINEPREFIX:-$(dirname "$bindir")/wineprefix}
source "$here/wine-env.sh"
"$here/wine-prefix.sh" || exit 1

# A persistent server keeps the start of each process short.
wineserver -p30 </dev/null >/dev/null 2>&1 &

# Test programs run on a window station of their own: parallel tests then never share a
# foreground window, focus or clipboard.
# (IsolatedRun finds the program in its own folder by name.)
name=$(basename "$prog")
command=("$prog")
case $name in
  test_*) [ -f "$bindir/IsolatedRun.exe" ] && command=("$bindir/IsolatedRun.exe" "$name") ;;
esac

# A run given a limit (QV_RUN_LIMIT seconds, below the test's own time limit) that has not ended by
# then is ended here, so that what it wrote so far is shown: the test's limit would end this
# script too, and its output with it.
limit=()
[ -n "${QV_RUN_LIMIT:-}" ] && limit=(timeout -k 10 "$QV_RUN_LIMIT")
out=$(mktemp)
"${limit[@]}" wine "${command[@]}" "$@" >"$out" 2>&1 </dev/null
rc=$?
if [ ${#limit[@]} -gt 0 ] && { [ $rc -eq 124 ] || [ $rc -eq 137 ]; }; then
  echo "wine-run: $name did not end within $QV_RUN_LIMIT s and was ended" >>"$out"
fi
# Wine ends a process after an unhandled stack overflow with exit code 0; a program that died of
# an unhandled exception has failed whatever its exit code says.
if [ $rc -eq 0 ] && grep -aq '^wine: Unhandled' "$out"; then rc=3; fi
# Windows programs write code page 1252; the terminal and logs read UTF-8.
tr -d "\r" <"$out" | iconv -f CP1252 -t UTF-8 -c
rm -f "$out"
exit $rc
