#!/usr/bin/env bash
# quenvalle.exe under Wine, used as a person would: through the mouse and the
# keyboard, read back from the screen and from the file it exports.
#   program.sh PROGRAM SCREENSHOT-FOLDER   (in test-windows.sh's X server and Wine prefix)
set -euo pipefail
program=$(realpath "$1")
shots=$(realpath -m "$2")
mkdir -p "$shots"
FAILURE_SHOT=$shots/windows-failure.png
source "$(dirname "$0")/../e2e/x-session.sh"
source "$(dirname "$0")/wine-env.sh" "${WINEPREFIX:?run scripts/test-windows.sh}"
[ -n "${DISPLAY:-}" ] || fail "no X server (run scripts/test-windows.sh)"
read -r SW SH < <(xwininfo -root | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w, h}')
workdir=$(mktemp -d)

app_pid=
start_program() {
    "$WINE" "$program" >"$workdir/program.log" 2>&1 &
    app_pid=$!
    wait_until 30 window_named '^Quenvalle$' >/dev/null || fail "the main window did not appear"
    main=$(window_named '^Quenvalle$')
}
popup_window() { # the program's visible window that is not the main window
    xdotool search --onlyvisible --classname '^quenvalle\.exe$' 2>/dev/null | grep -vx "$main" | head -n1 | grep .
}
click() { # X Y in the main window's client area
    xdotool mousemove --window "$main" "$1" "$2" click 1
}
ask_to_close() {
    xdotool windowactivate --sync "$main" key alt+F4
    wait_until 20 window_named '^询问：$' >/dev/null || fail "no close question"
}
gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }

echo "# the main window: title, centred"
start_program
[ "$(xdotool getwindowname "$main")" = Quenvalle ] || fail "title"
read -r cx cy cw ch < <(window_geometry "$main")
read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
echo "main window: client area at $cx,$cy size ${cw}x$ch, frame $left $right $top $bottom"
[ "$cw" -eq 329 ] && [ "$ch" -eq 489 ] || fail "client area ${cw}x$ch"
# The program centres its frame as Windows draws it (335 x 513); under Wine
# the window manager draws a frame of its own instead, a few pixels narrower,
# so the frame on screen may lie that much off.
near() { [ $(($1 - $2)) -le 4 ] && [ $(($2 - $1)) -le 4 ]; }
near $((cx - left)) $(((SW - 335) / 2)) && near $((cy - top)) $(((SH - 513) / 2)) ||
    fail "not centred: frame at $((cx - left)),$((cy - top))"
import -window root "$workdir/main.png"
/usr/bin/convert "$workdir/main.png" -crop "$((cw + left + right))x$((ch + top + bottom))+$((cx - left))+$((cy - top))" \
    +repage "$shots/windows-main-window.png"

echo "# minutes 0 and Start: the completion popup, 2 and 32 pixels from the edges"
xdotool mousemove --window "$main" $((77 + 30)) $((103 + 12)) click --repeat 3 1 type 0
click $((12 + 30)) $((182 + 12))
wait_until 20 popup_window >/dev/null || fail "no popup"
popup=$(popup_window)
read -r px py pw ph < <(window_geometry "$popup")
[ "$ph" -eq 151 ] || fail "popup height $ph"
[ $((px + pw)) -eq $((SW - 2)) ] && [ $((py + ph)) -eq $((SH - 32)) ] ||
    fail "popup at $px,$py size ${pw}x$ph"
[ "$(xdotool getactivewindow)" = "$main" ] || fail "the popup took the focus"
expect_popup_drawn "$workdir/popup.png" "$px" "$py" "$pw" "$ph"
/usr/bin/convert "$workdir/popup.png" -crop "$((pw + 40))x$((ph + 40))+$((px - 20))+$((py - 20))" +repage \
    "$shots/windows-popup.png"

echo "# Export: the log's GBK bytes with CR LF"
exported=$workdir/log.txt
click $((240 + 30)) $((459 + 12))
wait_until 20 window_named '^选择保存地址：$' >/dev/null || fail "no save dialog"
dialog=$(window_named '^选择保存地址：$')
import -window "$dialog" "$shots/windows-save-dialog.png"
xdotool windowactivate --sync "$dialog" type --delay 20 "$(winepath_of "$exported")"
xdotool key Return
wait_until 20 window_named '^信息：$' >/dev/null || fail "no message after the export"
import -frame -window "$(window_named '^信息：$')" "$shots/windows-message-box.png"
xdotool key Return
[ -f "$exported" ] || fail "nothing exported"
head -c "$(gbk '我的番茄工作记录：' | wc -c)" "$exported" | cmp -s - <(gbk '我的番茄工作记录：') ||
    fail "the export does not start with the log's GBK header"
grep -qF "$(gbk ' 开始工作！')" "$exported" || fail "the start line is missing from the export"
[ "$(tr -cd '\n' <"$exported" | wc -c)" -eq "$(grep -c $'\r$' "$exported")" ] ||
    fail "a line of the export does not end in CR LF"
iconv -f GB18030 -t UTF-8 "$exported" >/dev/null || fail "the export is not GB18030"

echo "# the close question: Cancel keeps the program, OK ends it with 0"
ask_to_close
xdotool key Escape
wait_until 20 eval '! window_named "^询问：\$" >/dev/null' || fail "the question stays"
! program_is_gone || fail "Cancel ended the program"
ask_to_close
xdotool key Return
wait_until 20 eval '! window_named "^Quenvalle\$" >/dev/null' || fail "the main window did not close"
wait_for_exit 60
[ "$code" -eq 0 ] || fail "exit code $code"

echo "1 passed, 0 failed"
