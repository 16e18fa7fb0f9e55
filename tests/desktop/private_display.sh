# Sourced by the desktop tests: an X server of this run's own, on a display number no other X
# server here uses, so that parallel runs never meet. Needs $scratch; sets $xvfb, its process,
# for the test's cleanup to stop, and exports DISPLAY once a client gets in. The screen is
# 1024x768 unless a size is given (1280x1024).
start_private_display() {
    # No reset when the last client goes: a test starts program after program, and one that
    # connects while the server resets is refused ("could not connect to display").
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset \
        3>"$scratch/display" >/dev/null 2>&1 &
    xvfb=$!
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
