# Sourced by the Windows test scripts: the Wine to run with and its prefix.
#   source wine-env.sh PREFIX
# Debian's wine64 has no "wine" on PATH without the wine package's wrapper;
# the loader itself is called then.
export WINEPREFIX=$1
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No "install Mono / Gecko?" questions while the prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ -x /usr/lib/wine/wine64 ]; then
    WINE=/usr/lib/wine/wine64
else
    WINE=$(command -v wine64 || command -v wine)
fi
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
winepath_of() { "$WINE" winepath -w "$1" 2>/dev/null; }
