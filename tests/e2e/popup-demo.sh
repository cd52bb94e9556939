#!/usr/bin/env bash
# The popup demo on a bare X server: the popup is drawn with its skin and cut
# corners, and the demo ends by itself once the popup has faded out. The
# screenshot shows the popup with 20 pixels of the screen around it.
#   popup-demo.sh DEMO SCREENSHOT [completion|reminder]
set -euo pipefail
demo=$(realpath "$1")
shot=$(realpath -m "$2")
which=${3:-completion}
mkdir -p "$(dirname "$shot")"
FAILURE_SHOT=$shot
source "$(dirname "$0")/x-session.sh"

start_x_session 1280 800 --no-wm
out=$(mktemp)
screen=$(mktemp --suffix=.png)
QT_QPA_PLATFORM=xcb "$demo" "$which" >"$out" &
demo_pid=$!
session_pids+=($demo_pid)
wait_until 20 test -s "$out" || fail "the demo told no place"
read -r word x y w h <"$out"
[ "$word" = popup ] || fail "unexpected demo output: $(cat "$out")"

expect_popup_drawn "$screen" "$x" "$y" "$w" "$h"

# The dark pixels in a rectangle of the popup: left, top, width, height.
dark_pixels() {
    /usr/bin/convert "$screen" -crop "$3x$4+$((x + $1))+$((y + $2))" +repage \
        -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}
if [ "$which" = reminder ]; then
    # The body box starts at 6,25 and is 120 pixels high; its nine lines are
    # 13 pixels apart, so the ninth, the fourth sentence, is drawn in rows
    # 104 to 116 of the box and its three bottom rows stay white.
    ink=$(dark_pixels 6 $((25 + 104)) $((w - 12)) 13)
    [ "$ink" -ge 100 ] || fail "only $ink dark pixels on the reminder's ninth line"
    ink=$(dark_pixels 6 $((25 + 117)) $((w - 12)) 3)
    [ "$ink" -eq 0 ] || fail "$ink dark pixels on the bottom rows of the body box: a line is cut off"
fi
/usr/bin/convert "$screen" -crop "$((w + 40))x$((h + 40))+$((x - 20))+$((y - 20))" +repage "$shot"
echo "screenshot: $shot"

status=0
wait "$demo_pid" || status=$?
[ "$status" -eq 0 ] || fail "the demo exited with $status"
echo "1 passed, 0 failed"
