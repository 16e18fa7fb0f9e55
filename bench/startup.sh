#!/usr/bin/env bash
# Start-up time to the painted keypad: Abacord's benchmark build beside the floor (a bare Qt
# window of the keypad's shape), in alternating pairs under a private Xvfb.
#   bench/startup.sh [PAIRS]     (default 60; XVFB_DISPLAY, BUILD_DIR as for the other scripts)
set -euo pipefail
cd "$(dirname "$0")/.."
bench/install-deps
pairs=${1:-60}
build=${BUILD_DIR:-build}
source bench/lib/xvfb.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target abacord_startup_bench abacord_floor startup_pairs >/dev/null
start_xvfb

abacord="$build/bench/abacord_startup_bench"
floor="$build/bench/abacord_floor --exit-after-first-paint"
"$build/bench/startup_pairs" "$pairs" "$abacord" "$floor"

if command -v hyperfine >/dev/null; then
    echo
    echo "hyperfine (not alternating: all runs of one, then the other):"
    hyperfine -N --warmup 5 --runs "$pairs" --style basic "$abacord" "$floor"
fi
