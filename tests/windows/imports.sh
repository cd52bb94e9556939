#!/usr/bin/env bash
# Each program imports nothing but Windows' own DLLs: Qt, the C++ runtime
# and the thread library are linked in, so the exe runs on its own.
#   imports.sh OBJDUMP PROGRAM...
set -euo pipefail
objdump=$1
shift
# DLLs every Windows 10 and 11 has in System32, and its API sets.
windows_dlls='^(api-ms-win-core-[a-z0-9-]+|advapi32|authz|bcrypt|comctl32|comdlg32|crypt32|d2d1|d3d11|d3d12|d3d9|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ntdll|ole32|oleaut32|psapi|setupapi|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|winspool\.drv|ws2_32|wtsapi32)(\.dll)?$'
status=0
for program in "$@"; do
    imports=$("$objdump" -p "$program" | awk '/DLL Name:/{print tolower($3)}')
    [ -n "$imports" ] || { echo "FAIL: no import table read from $program"; status=1; continue; }
    while read -r dll; do
        if ! [[ $dll =~ $windows_dlls ]]; then
            echo "FAIL: $(basename "$program") imports $dll"
            status=1
        fi
    done <<<"$imports"
    echo "$(basename "$program"): $(echo $imports)"
done
exit $status
