#!/usr/bin/env bash
# Runs window_manager_test.py against the real program on an X server of the given screen size
# with the openbox window manager, a D-Bus session bus and an AT-SPI bus of this run's own.
#   window_manager_test.sh PROGRAM WIDTHxHEIGHT
# Exits 77 (skipped) only where the machine has no Xvfb, xdotool, openbox or session bus.
set -euo pipefail
program=$(realpath "$1")
screen=$2
here=$(dirname "$(realpath "$0")")

skip() {
    echo "SKIPPED: $*"
    exit 77
}
for tool in Xvfb xdotool openbox xprop xwininfo setxkbmap dbus-run-session; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done

scratch=$(mktemp -d)
xvfb=
openbox=
cleanup() {
    [ -n "$openbox" ] && kill "$openbox" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

source "$here/private_display.sh"
start_private_display "$screen"

mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
openbox=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
done
set +e
dbus-run-session -- /usr/bin/python3 "$here/window_manager_test.py" "$program" "$scratch" \
    "$screen" 2>&1 |
    grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon is running' -e '^X connection to'
exit "${PIPESTATUS[0]}"
