# Environment shared by the Wine scripts (sourced). German locale, so that the
# [intl] section of WIN.INI carries "," "." "." ":".
# The programs are 32-bit and run in a 32-bit prefix. A machine whose kernel runs no 32-bit
# programs (Wine's 32-bit loader fails to start) builds them for 64-bit instead and runs them in
# a 64-bit prefix through Wine's 64-bit loader. QV_WINEARCH (win32 or win64) overrides the choice.
if [ -z "${QV_WINEARCH:-}" ]; then
  if /usr/lib/wine/wine --version >/dev/null 2>&1; then QV_WINEARCH=win32; else QV_WINEARCH=win64; fi
fi
export QV_WINEARCH
export WINEARCH=$QV_WINEARCH
if [ "$QV_WINEARCH" = win64 ]; then
  qv_wine64_bin=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine64
  case ":$PATH:" in *":$qv_wine64_bin:"*) ;; *) export PATH=$qv_wine64_bin:$PATH ;; esac
  export WINELOADER=/usr/lib/wine/wine64
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
