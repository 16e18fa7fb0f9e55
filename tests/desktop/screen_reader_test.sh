#!/usr/bin/env bash
# Runs screen_reader_test.py, or another test of this folder that reads the program over the
# bus, against the real program on an X server, a D-Bus session bus and an AT-SPI bus of this
# run's own, so that parallel runs never meet; its screen is 1024x768 unless a size is given.
#   screen_reader_test.sh PROGRAM [TEST.py [SCREEN]]
# Exits 77 (skipped) only where the machine has no session bus or no AT-SPI bus to start.
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
test=${2:-screen_reader_test.py}
screen=${3:-}

skip() {
    echo "SKIPPED: $*"
    exit 77
}
command -v dbus-run-session >/dev/null || skip "no D-Bus session bus: dbus-run-session is missing"
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
    skip "no AT-SPI bus: at-spi2-core's bus launcher (org.a11y.Bus) is not installed"

scratch=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

source "$here/private_display.sh"
start_private_display $screen

mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
# The bus daemons' own chatter (activation notes, fd limits, the lost X server at the end)
# is not the test's output.
set +e
dbus-run-session -- /usr/bin/python3 "$here/$test" "$program" "$scratch" 2>&1 |
    grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon is running' -e '^X connection to'
exit "${PIPESTATUS[0]}"
