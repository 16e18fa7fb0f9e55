# Sourced by the desktop tests' runners: a session of this run's own (a scratch folder, an X
# server on a display number no other X server here uses, a home and runtime folder, a D-Bus
# session bus with its AT-SPI bus), so that parallel runs never meet. The runner sets
# `set -euo pipefail` first.

skip() {
    echo "SKIPPED: $*"
    exit 77
}

need_x_input() {
    command -v Xvfb >/dev/null || skip "no X server: Xvfb is missing"
    command -v xdotool >/dev/null || skip "no XTEST input: xdotool is missing"
}

need_accessibility_bus() {
    command -v dbus-run-session >/dev/null ||
        skip "no D-Bus session bus: dbus-run-session is missing"
    [ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
        skip "no AT-SPI bus: at-spi2-core's bus launcher (org.a11y.Bus) is not installed"
}

# Makes $scratch, removed at exit with every process handed to stop_at_exit, last started first.
make_scratch() {
    scratch=$(mktemp -d)
    started=()
    trap end_session EXIT
}

stop_at_exit() {
    started=("$1" "${started[@]}")
}

end_session() {
    for process in "${started[@]}"; do
        kill "$process" 2>/dev/null || true
    done
    rm -rf "$scratch"
}

# Starts the X server and exports DISPLAY once a client gets in. The screen is 1024x768 unless
# a size is given (1280x1024).
start_private_display() {
    # No reset when the last client goes: a test starts program after program, and one that
    # connects while the server resets is refused ("could not connect to display").
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset \
        3>"$scratch/display" >/dev/null 2>&1 &
    stop_at_exit $!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    [ -s "$scratch/display" ] || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$(cat "$scratch/display")"
    # The test starts once a client gets in: under load the first program once could not
    # connect to the display Xvfb had just named.
    command -v xdotool >/dev/null || return 0
    for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
}

# HOME and XDG_RUNTIME_DIR in the scratch folder, and no bus of the caller's.
private_home() {
    mkdir -m 700 "$scratch/runtime"
    export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch"
    unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
}

# Runs the command on a session bus of its own and returns its exit status. The bus daemons'
# own chatter (activation notes, fd limits, the lost X server at the end) is not the test's
# output.
run_on_session_bus() {
    set +e
    dbus-run-session -- "$@" 2>&1 |
        grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon is running' -e '^X connection to'
    return "${PIPESTATUS[0]}"
}
