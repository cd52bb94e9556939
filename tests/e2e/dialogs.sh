#!/usr/bin/env bash
# The program's message boxes and its save dialog in a real X server with a
# window manager, photographed as they open: the overtime option's message,
# the save dialog over a documents folder with a sub-folder and files, and
# the box after the export.
#   dialogs.sh PROGRAM SCREENSHOT-FOLDER
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
mkdir -p "$shots"
FAILURE_SHOT=$shots/failure.png
source "$(dirname "$0")/x-session.sh"

readonly SW=1280 SH=800
start_x_session $SW $SH
export QT_QPA_PLATFORM=xcb
workdir=$(mktemp -d)
trap 'stop_x_session; rm -rf "$workdir"' EXIT

# A home of its own, its documents folder holding what the columns show:
# a folder, a source file and a file of some size, all of one fixed date.
export HOME=$workdir/home XDG_CONFIG_HOME=$workdir/home/.config
documents=$HOME/Documents
mkdir -p "$documents/项目资料"
printf 'project(x)\n' >"$documents/CMakeLists.txt"
head -c 142336 /dev/zero >"$documents/工作记录.txt"
touch -d '2026-01-15 12:28' "$documents/项目资料" "$documents/CMakeLists.txt" "$documents/工作记录.txt"

# Waits for the window titled TITLE to be framed and drawn, and saves it,
# frame and title bar included, as FILE; sets shot_width to its client
# width.
photograph() { # TITLE FILE
    local id x y w h left right top bottom
    wait_until 20 window_named "^$1\$" >/dev/null || fail "no window \"$1\""
    id=$(window_named "^$1\$")
    wait_until 20 eval "xprop -id $id _NET_FRAME_EXTENTS | grep -q =" || fail "\"$1\" is not framed"
    read -r x y w h < <(window_geometry "$id")
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    # Drawn once neither the title bar nor the window's middle shows the
    # black desktop.
    drawn() {
        import -window root "$workdir/screen.png" &&
            [ "$(pixel "$workdir/screen.png" $((x + w / 2)) $((y - top / 2)))" != 000000 ] &&
            [ "$(pixel "$workdir/screen.png" $((x + w / 2)) $((y + h / 2)))" != 000000 ]
    }
    wait_until 20 drawn || fail "\"$1\" was never drawn"
    /usr/bin/convert "$workdir/screen.png" -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
        +repage "$2"
    shot_width=$w
}

cd "$workdir"
"$program" >"$workdir/program.log" 2>&1 &
session_pids+=($!)
wait_until 20 window_named '^Quenvalle$' >/dev/null || fail "the main window did not appear"
main=$(window_named '^Quenvalle$')

echo "# the overtime option's message"
xdotool mousemove --window "$main" $((148 + 10)) $((119 + 12)) click 1
photograph '提示：' "$shots/message-box.png"
xdotool key Return

echo "# the save dialog"
xdotool mousemove --window "$main" $((3 + 240 + 30)) $((459 + 12)) click 1
photograph '选择保存地址：' "$shots/save-dialog.png"
xdotool type --delay 50 "$workdir/exported"
xdotool key Return

echo "# the box after the export"
photograph '信息：' "$shots/information-box.png"
# Openbox shows "信息：" whole from 150 pixels on, beside the window icon
# and three buttons.
[ "$shot_width" -ge 150 ] || fail "the box is $shot_width wide: its caption is cut"
xdotool key Return
[ -s "$workdir/exported.txt" ] || fail "nothing exported"

echo "1 passed, 0 failed"
