# Sourced by the benchmark scripts: a private X server for the run, stopped on exit.
# XVFB_DISPLAY picks the display number (default 25).

start_xvfb() {
    local number=${XVFB_DISPLAY:-25}
    if [ -e "/tmp/.X11-unix/X$number" ]; then
        echo "display :$number is taken; set XVFB_DISPLAY to a free number" >&2
        exit 1
    fi
    Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    trap 'kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$number" ] && break
        sleep 0.05
    done
    export DISPLAY=":$number"
    unset QT_QPA_PLATFORM
    # Qt asks for a private runtime folder; without one it prints a warning on every start.
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
}
