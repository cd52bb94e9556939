#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its tests need, and makes
# the package registry serve source packages (a deb-src entry for the mirrors
# already configured), from which the static Qt and Boost.Regex are built.
set -euo pipefail
cd "$(dirname "$0")/../.."

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# deb-src entries for exactly the mirrors and suites the machine uses, in
# whichever of the two formats its lists are written.
src_stamp=/etc/apt/sources.list.d/quenvalle-deb-src
if [ ! -e "$src_stamp.sources" ] && [ ! -e "$src_stamp.list" ]; then
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && grep -q debian "$f" || continue
        sed -n '/^Types:/!p; /^Types:.*\bdeb\b/s/.*/Types: deb-src/p' "$f"
        echo
    done > "/tmp/quenvalle-deb-src.sources"
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
        | sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' > /tmp/quenvalle-deb-src.list || true
    for ext in sources list; do
        if [ -s "/tmp/quenvalle-deb-src.$ext" ]; then
            "${as_root[@]}" mv "/tmp/quenvalle-deb-src.$ext" "$src_stamp.$ext"
        else
            rm -f "/tmp/quenvalle-deb-src.$ext"
        fi
    done
    "${as_root[@]}" apt-get update -q
fi

# What building the program needs (cmake, Ninja, the host Qt's tools), and
# the cross compiler, Wine and the rest of the Windows build and its tests
# (fonts-wine: the fonts Wine draws its own dialogs in, which show only
# boxes without them).
scripts/install-deps.sh run \
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libboost-dev \
    dpkg-dev xz-utils \
    wine wine64 nsis xvfb openbox xdotool imagemagick x11-utils \
    fonts-droid-fallback fonts-wine
