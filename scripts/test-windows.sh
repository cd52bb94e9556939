#!/usr/bin/env bash
# Builds the Windows program (scripts/build-windows.sh) and runs its tests
# under Wine in a private X server: the core and popup unit tests and the
# scenarios through quenvalle-scenario.exe, the import table, the program
# file's resources, the real program end to end, and the installer. Any
# failure fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-windows.sh

# One Wine prefix for the build folder, with the Chinese fonts mapped.
prefix=$PWD/build-windows/wine-prefix
tests/windows/wine-prefix.sh "$prefix"
source tests/windows/wine-env.sh "$prefix"

# One X server with a window manager for every test: Wine's programs share
# one wineserver, which keeps to the display it started on.
source tests/e2e/x-session.sh
start_x_session 1280 800
stop_wine() { "$WINESERVER" -k 2>/dev/null || true; stop_x_session; }
trap stop_wine EXIT

ctest --test-dir build-windows --output-on-failure --no-tests=error
