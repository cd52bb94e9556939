#!/usr/bin/env bash
# Installs the Debian 12 packages that one use of the project needs, only
# those missing, and any named after the use. Runs as root, or through sudo
# otherwise; it asks for nothing when nothing is missing.
#   install-deps.sh run|test|bench [PACKAGE...]
# run    building and running the program
# test   run, and everything the test suite, the package and the fuzzers call
# bench  test, and what the benchmarks build and start
set -euo pipefail

run=(
    cmake ninja-build g++ qt6-base-dev libboost-regex-dev pkg-config
    # keeping ACLs and extended attributes when the export replaces a file
    libacl1-dev libattr1-dev
    # the platform plugins, a Chinese font, Qt's own Chinese texts
    qt6-qpa-plugins fonts-noto-cjk qt6-translations-l10n
    # the file types of the save dialog, described in Chinese
    shared-mime-info
)
test=(
    "${run[@]}"
    # the real program in a real X server: the server, a window manager,
    # clicks, screenshots (ImageMagick) and window look-ups (x11-utils)
    xvfb openbox xdotool imagemagick x11-utils
    # the staged install and the Debian package: cpack's DEB generator calls
    # dpkg-shlibdeps (dpkg-dev) and file
    dpkg-dev file desktop-file-utils
    # Debian's checks of the package and of its AppStream metainfo
    lintian appstream
    # what a screen reader sees: the AT-SPI buses and Debian's Python binding
    # to them, on a private session bus (dbus-send asks whether it is up)
    at-spi2-core python3-pyatspi dbus-daemon dbus-bin
    # the scenarios replayed once more under a zone with summer time
    tzdata
    # the fuzz targets: clang with its libFuzzer and sanitizer runtimes
    clang libclang-rt-14-dev
    # the code checks: clang-format, clang-tidy and clazy
    clang-format clang-tidy clazy
)
bench=(
    "${test[@]}"
    # the X event watcher (plain xcb and XTest), and a private session bus
    # for the programs measured
    libxcb1-dev libxcb-xtest0-dev dbus-daemon
)

use=${1:-}
case $use in
run) packages=("${run[@]}") ;;
test) packages=("${test[@]}") ;;
bench) packages=("${bench[@]}") ;;
*) echo "usage: install-deps.sh run|test|bench [PACKAGE...]" >&2; exit 2 ;;
esac
shift
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
        echo "install-deps.sh: these packages are missing and installing them needs root:" >&2
        echo "  ${missing[*]}" >&2
        echo "Run it as root once, or install sudo." >&2
        exit 1
    }
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
