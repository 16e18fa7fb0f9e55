#!/usr/bin/env bash
# Resident memory one second after the window is on the screen: Abacord beside the floor (a
# bare Qt window of the keypad's shape), and any further programs named, under a private Xvfb.
# Reads VmRSS from /proc/PID/status; each program runs RUNS times (default 5), the median shows.
#   bench/rss.sh [RUNS] [program ...]      e.g. bench/rss.sh 5 grpn xcalc
set -euo pipefail
cd "$(dirname "$0")/.."
bench/install-deps
runs=${1:-5}
shift || true
build=${BUILD_DIR:-build}
source bench/lib/xvfb.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target abacord abacord_floor >/dev/null
start_xvfb

# VmRSS in KiB of one run of the command, one second after its first window is visible.
rss_once() {
    "$@" >/dev/null 2>&1 &
    local pid=$!
    if ! timeout 10 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1; then
        # Some toolkits do not set the window's process id; fall back to any visible window.
        timeout 10 xdotool search --sync --onlyvisible --name . >/dev/null 2>&1 || true
    fi
    sleep 1
    local kib
    kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    echo "$kib"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

programs=("$build/abacord" "$build/bench/abacord_floor" "$@")
declare -A samples
for _ in $(seq "$runs"); do
    for p in "${programs[@]}"; do samples[$p]+="$(rss_once $p) "; done
done

floor=$(echo "${samples[$build/bench/abacord_floor]}" | tr ' ' '\n' | grep . | median)
for p in "${programs[@]}"; do
    m=$(echo "${samples[$p]}" | tr ' ' '\n' | grep . | median)
    awk -v p="$p" -v m="$m" -v f="$floor" -v s="${samples[$p]}" \
        'BEGIN { printf "%-32s VmRSS median %6.1f MiB  (%.2f x floor)  KiB: %s\n", p, m / 1024, m / f, s }'
done
