#!/usr/bin/env bash
# Builds the Windows program on this Debian machine with Debian's MinGW-w64
# against a static Qt, leaving in build-windows/:
#   quenvalle.exe            the program, one file importing only Windows' DLLs
#   quenvalle-scenario.exe   the scenario runner
#   quenvalle-setup.exe      the installer
# and the Windows tests, which scripts/test-windows.sh runs under Wine.
#
# The first run installs the packages it needs and builds Qt (qtbase) and
# Boost.Regex from Debian's source packages into a cache outside the tree
# (~/.cache/quenvalle, or $QUENVALLE_WINDOWS_CACHE), which takes a while;
# later runs find them there and build the program only.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/env.sh

scripts/windows/install-packages.sh
echo "Static Qt for Windows (built once, ~20 minutes on two cores) ..."
qt=$(scripts/windows/build-qt.sh)
boost=$(scripts/windows/build-boost.sh)
echo "Qt: $qt"
echo "Boost.Regex: $boost"

# CMake keeps the Qt it found first: a build folder made with another Qt
# (other options build another one) starts its CMake cache afresh.
if [ -f build-windows/CMakeCache.txt ] && ! grep -q "^Qt6_DIR:PATH=$qt/" build-windows/CMakeCache.txt; then
    rm -rf build-windows/CMakeCache.txt build-windows/CMakeFiles
fi
cmake -S . -B build-windows -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DQUENVALLE_WERROR=ON \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DCMAKE_FIND_ROOT_PATH="$qt;$boost" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBOOST_ROOT="$boost" -DBoost_NO_BOOST_CMAKE=ON -DBoost_USE_STATIC_LIBS=ON \
    -DCMAKE_EXE_LINKER_FLAGS="-static -s" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/windows/wine-run.sh"
cmake --build build-windows
ls -l build-windows/quenvalle.exe build-windows/quenvalle-scenario.exe build-windows/quenvalle-setup.exe
