#!/usr/bin/env bash
# Runs orca_test.py: the real program as the Orca screen reader speaks it, on an X server, a
# D-Bus session bus and an AT-SPI bus of this run's own, with Orca's settings and
# speech-dispatcher's in this run's folder. Speech-dispatcher's generic module writes each
# utterance to a file there instead of speaking it, so no sound device is needed.
#   orca_test.sh PROGRAM
# Exits 77 (skipped) only where Orca is not installed, or where an Orca of this user already
# runs: Orca refuses to start beside another, and a test never stops a reader it did not start.
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

skip() {
    echo "SKIPPED: $*"
    exit 77
}
command -v orca >/dev/null || skip "Orca is not installed (scripts/install-deps installs it)"
if running=$(pgrep -u "$(id -u)" -x orca); then
    skip "an Orca of this user already runs (process $(echo $running)); Orca starts only alone"
fi

scratch=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

source "$here/private_display.sh"
start_private_display

# Speech-dispatcher reads its settings from $XDG_CONFIG_HOME/speech-dispatcher. It opens an
# audio output even for a module that plays nothing itself: libao's null driver, named in
# $HOME/.libao, is one that needs no device.
config="$scratch/config/speech-dispatcher"
mkdir -p "$config/modules" "$scratch/speech-log" "$scratch/orca" "$scratch/data" "$scratch/cache"
mkdir -m 700 "$scratch/runtime"
cat >"$config/speechd.conf" <<EOF
LogLevel 3
LogDir "$scratch/speech-log"
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
EOF
cat >"$config/modules/file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $scratch/spoken.txt"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "file"
DefaultVoice "file"
EOF
echo "default_driver=null" >"$scratch/.libao"

export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
# Orca turns accessibility on for the session as a user's does; Qt follows it.
export QT_QPA_PLATFORM=xcb
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
set +e
dbus-run-session -- /usr/bin/python3 "$here/orca_test.py" "$program" "$scratch" 2>&1 |
    grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon is running' -e '^X connection to'
exit "${PIPESTATUS[0]}"
