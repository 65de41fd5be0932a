# Environment shared by the Wine scripts (sourced). German locale, so that the
# [intl] section of WIN.INI carries "," "." "." ":".
# A 32-bit prefix; a machine whose kernel runs no 32-bit programs uses a WoW64 Wine (first on
# PATH) with QV_WINEARCH=win64, which runs the same 32-bit programs in a 64-bit prefix.
export WINEARCH=${QV_WINEARCH:-win32}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
