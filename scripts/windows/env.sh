# Sourced by the Windows build and test scripts: where the cache lives and
# which versions it holds. Everything built once (the static Qt, Boost.Regex,
# the source packages) goes under QUENVALLE_WINDOWS_CACHE, outside the tree.
QUENVALLE_WINDOWS_CACHE=${QUENVALLE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quenvalle}
QUENVALLE_MINGW_TRIPLE=x86_64-w64-mingw32
# The cross Qt is built from the source of the host's own Qt, whose tools
# (moc, rcc, uic) it uses.
quenvalle_source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
