#!/usr/bin/env bash
# Runs a Windows program under Wine and passes its exit code on: ctest's
# emulator for the Windows build. The prefix is the one test-windows.sh made.
#   wine-run.sh PROGRAM [ARGUMENT...]
set -euo pipefail
[ -n "${WINEPREFIX:-}" ] || { echo "wine-run.sh: WINEPREFIX is not set (run scripts/test-windows.sh)" >&2; exit 2; }
source "$(dirname "$0")/wine-env.sh" "$WINEPREFIX"
exec "$WINE" "$@"
