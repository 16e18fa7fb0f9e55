#!/usr/bin/env bash
# Runs interleaving_test.py against the real program on an X server, a D-Bus session bus and an
# AT-SPI bus of this run's own, so that parallel runs never meet; for "wayland" the test starts
# a weston of its own for each run of the program, whose window on that X server takes the keys.
#   interleaving_test.sh x11|wayland plain|random PROGRAM ORACLE WESTON
# Exits 77 (skipped) only where the machine has no Xvfb or no xdotool.
set -euo pipefail
platform=$1
part=$2
program=$(realpath "$3")
oracle=$(realpath "$4")
weston=$5
here=$(dirname "$(realpath "$0")")

skip() {
    echo "SKIPPED: $*"
    exit 77
}
command -v Xvfb >/dev/null || skip "no X server: Xvfb is missing"
command -v xdotool >/dev/null || skip "no XTEST input: xdotool is missing"

scratch=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

source "$here/private_display.sh"
start_private_display

mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY

if [ "$platform" = wayland ]; then
    # The test starts a weston on this X server for each run of the program.
    export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-interleave
else
    export QT_QPA_PLATFORM=xcb
fi

# The bus daemons' own chatter (activation notes, fd limits, the lost X server at the end)
# is not the test's output.
set +e
dbus-run-session -- /usr/bin/python3 "$here/interleaving_test.py" "$platform" "$part" \
    "$program" "$oracle" "$scratch" "$weston" 2>&1 |
    grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon is running' -e '^X connection to'
exit "${PIPESTATUS[0]}"
