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

source "$here/private_session.sh"

need_x_input
make_scratch
start_private_display
private_home
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY

if [ "$platform" = wayland ]; then
    # The test starts a weston on this X server for each run of the program.
    export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-interleave
else
    export QT_QPA_PLATFORM=xcb
fi

run_on_session_bus /usr/bin/python3 "$here/interleaving_test.py" "$platform" "$part" "$program" \
    "$oracle" "$scratch" "$weston"
