#!/usr/bin/env bash
# Builds Boost.Regex for 64-bit Windows from Debian's boost1.74 source package
# (the same version as the host's Boost) into the cache, once; prints the
# prefix (include/boost, lib/libboost_regex.a, licenses/). Boost 1.74's regex
# library is not header-only, and its sources compile alone, so its own
# source files are compiled directly rather than through b2 and all of Boost.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"

version=$(quenvalle_source_version libboost-regex1.74-dev)
upstream=${version%%+*}
cxx=$QUENVALLE_MINGW_TRIPLE-g++-posix
flags=(-std=c++20 -O2 -DNDEBUG -DBOOST_REGEX_NO_LIB -DBOOST_ALL_NO_LIB)
key=$( { echo "$version"; echo "$cxx"; printf '%s\n' "${flags[@]}"; } | sha256sum | cut -c1-12)
prefix=$QUENVALLE_WINDOWS_CACHE/boost-regex-$upstream-mingw-static-$key

if [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$QUENVALLE_WINDOWS_CACHE/work/boost-$key
src=$QUENVALLE_WINDOWS_CACHE/src
rm -rf "$work" "$prefix"
mkdir -p "$work" "$src" "$prefix/lib" "$prefix/include" "$prefix/licenses"
(
    cd "$src"
    [ -e "boost1.74_$version.dsc" ] || apt-get source --download-only "boost1.74=$version" >&2
)
dpkg-source --no-check -x "$src/boost1.74_$version.dsc" "$work/src" >&2

# The source keeps each library's headers in its own folder (libs/*/include);
# they are merged into one include folder, the one the program uses too.
for include in "$work/src/libs/"*/include "$work/src/libs/numeric/"*/include; do
    [ -d "$include/boost" ] && cp -r "$include/boost" "$prefix/include/"
done

objects=()
for source in "$work/src/libs/regex/src/"*.cpp; do
    # ICU support is not wanted: the program matches GBK bytes.
    [ "$(basename "$source")" = icu.cpp ] && continue
    object=$work/$(basename "$source" .cpp).o
    "$cxx" "${flags[@]}" -I"$prefix/include" -c "$source" -o "$object" >&2
    objects+=("$object")
done
$QUENVALLE_MINGW_TRIPLE-ar rcs "$prefix/lib/libboost_regex.a" "${objects[@]}"
cp "$work/src/LICENSE_1_0.txt" "$prefix/licenses/BSL-1.0.txt"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
