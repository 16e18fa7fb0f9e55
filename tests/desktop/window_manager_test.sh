#!/usr/bin/env bash
# Runs window_manager_test.py against the real program on an X server of the given screen size
# with the openbox window manager, a D-Bus session bus and an AT-SPI bus of this run's own.
#   window_manager_test.sh PROGRAM WIDTHxHEIGHT
# Exits 77 (skipped) only where the machine has no Xvfb, xdotool, openbox or session bus.
set -euo pipefail
program=$(realpath "$1")
screen=$2
here=$(dirname "$(realpath "$0")")
source "$here/private_session.sh"

for tool in Xvfb xdotool openbox xprop xwininfo setxkbmap dbus-run-session; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done
make_scratch
start_private_display "$screen"
private_home
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
stop_at_exit $!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
done
run_on_session_bus /usr/bin/python3 "$here/window_manager_test.py" "$program" "$scratch" "$screen"
