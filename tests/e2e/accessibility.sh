#!/usr/bin/env bash
# The real program as a screen reader sees it: under Xvfb with a private
# session bus and the AT-SPI bus, walked by accessible-tree.py.
#   accessibility.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/x-session.sh"

start_x_session 1280 800
export QT_QPA_PLATFORM=xcb
workdir=$(mktemp -d)
cd "$workdir"

# A private session bus, so the test neither needs nor disturbs a desktop's.
read -r bus_address bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd ' ')
session_pids+=("$bus_pid")
export DBUS_SESSION_BUS_ADDRESS=$bus_address
# The accessibility bus; its registry is started on it when first asked for.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/bus-launcher.log" 2>&1 &
session_pids+=($!)
a11y_bus_is_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
wait_until 20 a11y_bus_is_up || fail "the accessibility bus did not start"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$workdir/program.log" 2>&1 &
session_pids+=($!)

# Debian's own Python: pyatspi is a Debian package, whatever python3 is first
# on the PATH.
/usr/bin/python3 "$here/accessible-tree.py" || { cat "$workdir/program.log" >&2; fail "see above"; }
echo "1 passed, 0 failed"
