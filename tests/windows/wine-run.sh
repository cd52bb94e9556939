#!/usr/bin/env bash
# Runs a QtTest program of the Windows build under Wine and passes its exit
# code on: ctest's emulator for the Windows build, in the prefix that
# test-windows.sh made.
#   wine-run.sh PROGRAM [ARGUMENT...]
set -euo pipefail
[ -n "${WINEPREFIX:-}" ] || { echo "wine-run.sh: WINEPREFIX is not set (run scripts/test-windows.sh)" >&2; exit 2; }
source "$(dirname "$0")/wine-env.sh" "$WINEPREFIX"
# Wine keeps QT_* variables of the Linux side to itself and hands a Windows
# program WINEQT_* under the plain name instead.
for name in $(compgen -e); do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done
# With no console attached, as under Wine, QtTest writes its report to the
# debugger rather than to standard output; it goes to a file, shown here.
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
"$WINE" "$@" -o "Z:$report,txt" || status=$?
cat "$report"
exit $status
