#!/usr/bin/env bash
# Runs screen_reader_test.py, or another test of this folder that reads the program over the
# bus, against the real program on an X server, a D-Bus session bus and an AT-SPI bus of this
# run's own, so that parallel runs never meet; its screen is 1024x768 unless a size is given.
#   screen_reader_test.sh PROGRAM [TEST.py [SCREEN]]
# Exits 77 (skipped) only where the machine has no X server, no XTEST input, no session bus or
# no AT-SPI bus to start.
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
test=${2:-screen_reader_test.py}
screen=${3:-}
source "$here/private_session.sh"

need_x_input
need_accessibility_bus
make_scratch
start_private_display $screen
private_home
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
run_on_session_bus /usr/bin/python3 "$here/$test" "$program" "$scratch"
