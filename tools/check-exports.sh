#!/usr/bin/env bash
# check-exports.sh <dll> <name>...: fails unless the DLL's export table lists every name undecorated.
set -u
dll=$1; shift
table=$(objdump -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p')
rc=0
for name in "$@"; do
  if ! grep -qE "\] ${name}\$" <<<"$table"; then
    echo "$(basename "$dll"): export '$name' fehlt" >&2
    rc=1
  fi
done
[ $rc -eq 0 ] && echo "$(basename "$dll"): $# Exporte vorhanden"
exit $rc
