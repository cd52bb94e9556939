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

# The rows of the popup's body box (at 6,25, 120 pixels high) that hold
# dark pixels, as runs "first-last" counted from the box's top.
body_ink_runs() {
    /usr/bin/convert "$screen" -crop "$((w - 12))x120+$((x + 6))+$((y + 25))" +repage \
        -colorspace Gray -threshold 50% -negate -scale '1x120!' -threshold 0 txt:- |
        awk -F'[,:]' 'NR > 1 { ink = $0 ~ /#FFFFFF/ }
                      ink && !run { first = $2 } !ink && run { printf "%d-%d ", first, $2 - 1 }
                      { run = ink } END { if (run) printf "%d-119", first }'
}
if [ "$which" = reminder ]; then
    # Nine lines 13 pixels apart: the four sentences on lines 3, 5, 7 and 9,
    # the last in rows 104 to 116 of the box, above its white bottom rows.
    read -r -a runs <<<"$(body_ink_runs)"
    [ ${#runs[@]} -eq 4 ] || fail "the reminder's body shows ${#runs[@]} lines, not 4: rows ${runs[*]}"
    last=${runs[3]}
    [ "${last%-*}" -ge 104 ] && [ "${last#*-}" -le 116 ] ||
        fail "the reminder's ninth line is drawn in rows $last of the body, not within 104-116"
fi
/usr/bin/convert "$screen" -crop "$((w + 40))x$((h + 40))+$((x - 20))+$((y - 20))" +repage "$shot"
echo "screenshot: $shot"

status=0
wait "$demo_pid" || status=$?
[ "$status" -eq 0 ] || fail "the demo exited with $status"
echo "1 passed, 0 failed"
