# Sourced by the end-to-end tests: a private X server, optionally with a light
# window manager, and helpers to look at the screen.
#   start_x_session WIDTH HEIGHT [--no-wm]   sets DISPLAY; stopped on exit
#   wait_until SECONDS COMMAND...            polls until COMMAND succeeds
#   window_named, window_geometry            find and measure windows
#   program_is_gone, wait_for_exit SECONDS   the program started as $app_pid
#   pixel FILE X Y                           the colour at X,Y as RRGGBB
#   expect_popup_drawn SHOT X Y W H          the popup's skin in a screenshot
#   fail MESSAGE                             keeps the screen as $FAILURE_SHOT

fail() {
    echo "FAIL: $*" >&2
    [ -n "${FAILURE_SHOT:-}" ] && [ -n "${DISPLAY:-}" ] && import -window root "$FAILURE_SHOT" 2>/dev/null
    exit 1
}

session_pids=()
stop_x_session() {
    local pid
    for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap stop_x_session EXIT

wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# The first visible window whose title matches.
window_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep .
}

# Prints X Y W H of a window's client area.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                             /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# For the program started as $app_pid: wait_for_exit SECONDS sets code to its
# exit code once it has ended on its own within SECONDS.
program_is_gone() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for_exit() {
    wait_until "$1" program_is_gone || fail "the program is still running"
    code=0
    wait "$app_pid" || code=$?
}

server_answers() {
    xprop -root >/dev/null 2>&1
}

wm_is_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A display number of this session's own, held as long as the session's
# shell lives. Xvfb listening on its file socket only takes no lock file and
# reuses the number of a server that is running (it unlinks that server's
# socket), so the number is chosen here, under a lock file of ours.
x_lock=
take_display_number() {
    local n
    for n in $(seq 10 199); do
        local lock=/tmp/.quenvalle-x$n.lock
        # Another user's lock file is that user's number.
        [ -e "$lock" ] && [ ! -w "$lock" ] && continue
        # (A redirection after exec would stay on the shell: none but the lock.)
        exec {x_lock}>>"$lock"
        if flock -n "$x_lock" && [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            x_display=$n
            return 0
        fi
        exec {x_lock}>&-
    done
    fail "no free X display number"
}

start_x_session() {
    local width=$1 height=$2
    take_display_number
    # -br keeps the desktop black, so a see-through pixel is easy to tell.
    # -noreset: the server must not reset when its last client goes, as it
    # would after the first check that it answers, while the window manager
    # connects.
    # No abstract socket (-nolisten local): a client of a server that runs
    # in another root on the same machine (a chroot, a container) would
    # otherwise reach this one by its number, or this one's clients it.
    Xvfb ":$x_display" -screen 0 "${width}x${height}x24" -br -noreset -nolisten tcp -nolisten local 2>/dev/null &
    session_pids+=($!)
    export DISPLAY=":$x_display"
    wait_until 60 server_answers || fail "Xvfb did not start"
    [ "${3:-}" = --no-wm ] && return
    local wm_log
    wm_log=$(mktemp)
    openbox --sm-disable >"$wm_log" 2>&1 &
    session_pids+=($!)
    # Generous: a loaded machine may be slow to start it.
    wait_until 60 wm_is_ready || fail "the window manager did not start: $(tail -n 3 "$wm_log")"
    rm -f "$wm_log"
}

pixel() {
    /usr/bin/convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# Takes SHOT once the popup at X Y (size W H) has been drawn, then checks its
# skin: title bar and edges in their colours, three see-through pixels at
# each corner, dark text in the body. A loaded X server may put a window's
# first drawing on the screen in parts, so the shot is taken again until the
# skin is whole, for 10 seconds, before the last thing found wrong fails.
expect_popup_drawn() {
    local shot=$1 x=$2 y=$3 w=$4 h=$5 problem="the popup was never drawn"
    skin_is_whole() {
        problem=$(popup_skin_problem "$shot" "$x" "$y" "$w" "$h") && return 0
        [ -n "$problem" ] || problem="no screenshot"
        return 1
    }
    wait_until 10 skin_is_whole || fail "$problem"
}

# Prints what is wrong with the popup in a fresh SHOT and returns 1; returns
# 0 when nothing is.
popup_skin_problem() {
    local shot=$1 x=$2 y=$3 w=$4 h=$5
    import -window root "$shot" || return 1
    expect() { # what, x, y (in the popup), colour
        local seen
        seen=$(pixel "$shot" $((x + $2)) $((y + $3)))
        [ "$seen" = "$4" ] || { echo "$1 at $2,$3 of the popup is #$seen, not #$4"; return 1; }
    }
    # The title bar repeats a 4-pixel picture from x 4: column 2 of it at 10.
    expect "title bar top line" 10 0 1D475B || return 1
    expect "title bar gradient, top" 10 2 52A8CE || return 1
    expect "title bar gradient, bottom" 10 22 D0E9F4 || return 1
    expect "left edge" 0 23 133548 || return 1
    expect "right edge" $((w - 1)) 23 133548 || return 1
    expect "bottom border" 4 $((h - 1)) 0A2239 || return 1
    expect "top-left corner border" 0 2 245974 || return 1
    expect "bottom-right corner border" $((w - 1)) $((h - 4)) 0A1C36 || return 1

    local desktop corner r=$((w - 1)) b=$((h - 1))
    desktop=$(pixel "$shot" $((x - 3)) $((y - 3)))
    [ "$desktop" != FF00FF ] || { echo "the desktop itself is magenta"; return 1; }
    for corner in "0 0" "1 0" "0 1" "$r 0" "$((r - 1)) 0" "$r 1" \
                  "0 $b" "1 $b" "0 $((b - 1))" "$r $b" "$((r - 1)) $b" "$r $((b - 1))"; do
        # shellcheck disable=SC2086
        expect "cut corner" $corner "$desktop" || return 1
    done

    local dark
    dark=$(/usr/bin/convert "$shot" -crop "$((w - 12))x120+$((x + 6))+$((y + 25))" +repage \
        -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)
    [ "$dark" -ge 300 ] || { echo "only $dark dark pixels in the popup's body"; return 1; }
}
