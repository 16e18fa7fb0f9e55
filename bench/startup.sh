#!/usr/bin/env bash
# Start-up as the user sees it: the shipped abacord beside the floor (a bare Qt window of the
# keypad's shape), each timed from fork until its window is on the screen fully painted, in
# alternating pairs under a private Xvfb with no window manager.
#   bench/startup.sh [PAIRS]     (default 60; XVFB_DISPLAY, BUILD_DIR as for the other scripts)
set -euo pipefail
cd "$(dirname "$0")/.."
bench/install-deps
pairs=${1:-60}
build=${BUILD_DIR:-build}
source bench/lib/xvfb.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target abacord abacord_floor startup_waiter >/dev/null
start_xvfb

# The same surroundings for both, and for every run: a home of their own, kept from run to run
# as a second start finds it, no session bus, no desktop's theme or style.
home=$(mktemp -d)
trap 'rm -rf "$home"; kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null || true' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    XDG_DATA_HOME=$home/.local/share LANG=C.UTF-8
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE LC_ALL SESSION_MANAGER \
    XDG_CURRENT_DESKTOP DESKTOP_SESSION

"$build/bench/startup_waiter" "$pairs" "$build/abacord" "$build/bench/abacord_floor"
