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

source "$here/private_session.sh"

command -v orca >/dev/null || skip "Orca is not installed (scripts/install-deps installs it)"
if running=$(pgrep -u "$(id -u)" -x orca); then
    skip "an Orca of this user already runs (process $(echo $running)); Orca starts only alone"
fi

make_scratch
start_private_display
private_home

# Speech-dispatcher reads its settings from $XDG_CONFIG_HOME/speech-dispatcher. It opens an
# audio output even for a module that plays nothing itself: libao's null driver, named in
# $HOME/.libao, is one that needs no device.
config="$scratch/config/speech-dispatcher"
mkdir -p "$config/modules" "$scratch/speech-log" "$scratch/orca" "$scratch/data" "$scratch/cache"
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

export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_CACHE_HOME="$scratch/cache"
# Orca turns accessibility on for the session as a user's does; Qt follows it.
export QT_QPA_PLATFORM=xcb
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
run_on_session_bus /usr/bin/python3 "$here/orca_test.py" "$program" "$scratch"
