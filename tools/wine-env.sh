# Environment shared by the Wine scripts (sourced). German locale, so that the
# [intl] section of WIN.INI carries "," "." "." ":".
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
