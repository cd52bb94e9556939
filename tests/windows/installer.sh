#!/usr/bin/env bash
# quenvalle-setup.exe /S installs silently into Program Files of the tests'
# Wine prefix, with its licences, a Start-menu entry and an entry in
# Add/Remove Programs; the installed program starts; its uninstaller, /S too,
# takes all of it away again.
#   installer.sh SETUP   (in test-windows.sh's X server and Wine prefix)
set -euo pipefail
setup=$(realpath "$1")
source "$(dirname "$0")/../e2e/x-session.sh"
source "$(dirname "$0")/wine-env.sh" "${WINEPREFIX:?run scripts/test-windows.sh}"
[ -n "${DISPLAY:-}" ] || fail "no X server (run scripts/test-windows.sh)"

dir="$WINEPREFIX/drive_c/Program Files/Quenvalle"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quenvalle.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenvalle'
registered() { "$WINE" reg query "$key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' | grep -F "$2" >/dev/null; }

echo "# silent install"
"$WINE" "$setup" /S || fail "the installer failed with $?"
for file in quenvalle.exe uninstall.exe LICENSE.txt licenses/Boost/BSL-1.0.txt licenses/Qt/LGPL-3.0-only.txt; do
    [ -f "$dir/$file" ] || fail "not installed: $file"
done
cmp -s "$dir/LICENSE.txt" "$(dirname "$0")/../../LICENSE" || fail "LICENSE.txt is not the program's licence"
[ -f "$shortcut" ] || fail "no Start-menu entry"
registered DisplayName Quenvalle || fail "not in Add/Remove Programs"
registered UninstallString 'C:\Program Files\Quenvalle\uninstall.exe' || fail "no uninstaller registered"

echo "# the installed program starts"
"$WINE" "$dir/quenvalle.exe" >/dev/null 2>&1 &
app_pid=$!
wait_until 30 eval 'xdotool search --onlyvisible --name "^Quenvalle\$" >/dev/null 2>&1' ||
    { kill "$app_pid" 2>/dev/null; fail "the installed program shows no window"; }
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

echo "# silent uninstall"
# The uninstaller copies itself away and returns at once; what it removes is
# waited for.
"$WINE" "$dir/uninstall.exe" /S || fail "the uninstaller failed with $?"
wait_until 60 eval '[ ! -e "$dir" ]' || fail "still installed: $(ls "$dir")"
[ ! -e "$shortcut" ] || fail "the Start-menu entry stayed"
! registered DisplayName Quenvalle || fail "still in Add/Remove Programs"
echo "1 passed, 0 failed"
