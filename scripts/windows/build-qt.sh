#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source
# package (the same version as the host's Qt, whose moc, rcc and uic it uses)
# into the cache, once. Prints the prefix. The prefix's name carries a hash of
# the version, the configure options and the toolchain file, so changing any
# of them builds a new one; a prefix counts only once its build has finished.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
. "$here/env.sh"

version=$(quenvalle_source_version qt6-base-dev)
upstream=${version%%+*}
options=(
    -release -static -static-runtime
    -xplatform win32-g++ -device-option CROSS_COMPILE=$QUENVALLE_MINGW_TRIPLE-
    -qt-host-path /usr
    -nomake tests -nomake examples
    -no-opengl -no-dbus -no-icu
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml
    # Debian's source has no src/3rdparty/wintab, which tablet events need.
    -no-feature-tabletevent
    # What the program does not use, left out of the program's file: Qt's
    # own dialogs (Windows' are shown; the input dialog stays, Qt's Windows
    # styles need it), the file system model, graphics view, the other text
    # formats, movies, the tray and the embedded MIME database.
    -no-feature-filedialog -no-feature-filesystemmodel -no-feature-fontdialog
    -no-feature-colordialog -no-feature-wizard
    -no-feature-errormessage -no-feature-mdiarea -no-feature-calendarwidget
    -no-feature-dial -no-feature-lcdnumber -no-feature-graphicsview
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-movie -no-feature-systemtrayicon -no-feature-sessionmanager
    -no-feature-vulkan -no-feature-undoview -no-feature-mimetype-database
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -no-libjpeg
    # (-no-direct2d is not an option: the windows plugin then fails to link.)
)
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
key=$( { echo "$version"; printf '%s\n' "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
prefix=$QUENVALLE_WINDOWS_CACHE/qt-$upstream-mingw-static-$key

if [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$QUENVALLE_WINDOWS_CACHE/work/qt-$key
src=$QUENVALLE_WINDOWS_CACHE/src
rm -rf "$work" "$prefix"
mkdir -p "$work" "$src" "$prefix"
# The toolchain file's path is written into the installed Qt, so the Qt keeps
# its own copy rather than pointing into a checkout.
cp "$toolchain" "$prefix/mingw-w64-x86_64.cmake"

(
    cd "$src"
    [ -e "qt6-base_$version.dsc" ] || apt-get source --download-only "qt6-base=$version" >&2
)
# Debian's patches (its fixes, the security ones among them) are applied.
dpkg-source --no-check -x "$src/qt6-base_$version.dsc" "$work/src" >&2

mkdir "$work/build"
cd "$work/build"
"$work/src/configure" -prefix "$prefix" "${options[@]}" -- \
    -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2
mkdir -p "$prefix/licenses"
cp "$work/src/LICENSES/"* "$prefix/licenses/" 2>/dev/null || cp "$work/src/LICENSE"* "$prefix/licenses/"
cd /
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
