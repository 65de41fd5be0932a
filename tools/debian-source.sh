#!/usr/bin/env bash
# Fetches the upstream (orig) tarball of a Debian source package into a cache folder outside the
# checkout and prints its path. The tarball is checked against the SHA-256 sum of the package's
# .dsc; an existing, intact tarball is reused without asking the archive.
#   tools/debian-source.sh <source package> <cache folder>
# Needs a deb-src entry in the apt sources (tools/setup.sh adds one).
set -euo pipefail
pkg=$1
cache=$2
mkdir -p "$cache"
cd "$cache"

orig_ok() {
  local dsc tarball sum
  dsc=$(ls -t "${pkg}"_*.dsc 2>/dev/null | head -n1) || return 1
  [ -n "$dsc" ] || return 1
  tarball=$(awk '/^Checksums-Sha256:/ {f=1; next} /^[^ ]/ {f=0} f && $3 ~ /\.orig\.tar\./ {print $3}' "$dsc")
  sum=$(awk '/^Checksums-Sha256:/ {f=1; next} /^[^ ]/ {f=0} f && $3 ~ /\.orig\.tar\./ {print $1}' "$dsc")
  [ -n "$tarball" ] && [ -f "$tarball" ] || return 1
  echo "$sum  $tarball" | sha256sum --quiet -c - >/dev/null 2>&1 || return 1
  echo "$cache/$tarball"
}

if orig_ok; then exit 0; fi
# Only the orig tarball is needed; the Debian part of the package may be missing from the mirror,
# so apt-get's exit code does not count, the checksum does.
apt-get source --download-only "$pkg" >/dev/null 2>&1 || true
if ! orig_ok; then
  echo "Quellpaket $pkg konnte nicht geladen werden (deb-src in den apt-Quellen? tools/setup.sh)" >&2
  exit 1
fi
