#!/usr/bin/env bash
# Makes a fresh Debian 12 machine ready to build and test the project (run as root).
# Idempotent: skips apt when everything is already present.
set -euo pipefail

need_root() {
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then exec sudo -E "$0" "$@"; fi
    echo "setup.sh muss als root laufen" >&2; exit 1
  fi
}

WITH_RECOMMENDS=(wine wine64 wine32:i386 g++-mingw-w64-i686 g++-mingw-w64-x86-64 xvfb)
NO_RECOMMENDS=(mingw-w64-tools libwine-dev cmake ninja-build googletest locales
  fonts-liberation fonts-dejavu-core fonts-wine x11-apps x11-utils imagemagick ghostscript gdb
  tcl dpkg-dev patch gcc make xz-utils antlr default-jre-headless libktoblzcheck1v5)

# Source packages the build fetches (tools/debian-source.sh, tools/sqlite-amalgamation.sh).
SOURCE_PACKAGES=(antlr sqlite3)

missing_packages() {
  local p
  for p in "${WITH_RECOMMENDS[@]}" "${NO_RECOMMENDS[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

add_deb_src() {
  local f=/etc/apt/sources.list.d/debian-src.sources
  [ -f "$f" ] && return 0
  local src
  for src in /etc/apt/sources.list.d/debian.sources /etc/apt/sources.list.d/*.sources; do
    [ -f "$src" ] || continue
    grep -q 'deb.debian.org\|debian' "$src" || continue
    sed -n '/^Types: deb$/,/^$/p' "$src" | sed 's/^Types: deb$/Types: deb-src/' > "$f"
    [ -s "$f" ] && return 0
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb https?://[^ ]*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$f.list" || true
    mv "$f.list" /etc/apt/sources.list.d/debian-src.list 2>/dev/null || true
    rm -f "$f"
  fi
}

ensure_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
    sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
  fi
}

# The build fetches source packages with apt-get source: make sure apt knows them.
ensure_sources() {
  local p
  for p in "${SOURCE_PACKAGES[@]}"; do
    if [ -z "$(apt-cache showsrc "$p" 2>/dev/null)" ]; then
      add_deb_src
      apt-get update -qq
      return 0
    fi
  done
}

main() {
  need_root "$@"
  local missing
  missing=$(missing_packages)
  if [ -n "$missing" ]; then
    dpkg --print-foreign-architectures | grep -q i386 || dpkg --add-architecture i386
    add_deb_src
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${WITH_RECOMMENDS[@]}" >/dev/null
    apt-get install -y -qq --no-install-recommends "${NO_RECOMMENDS[@]}" >/dev/null
  fi
  ensure_sources
  ensure_locale
}

main "$@"
