#!/usr/bin/env bash
# The macro soak: ten million random keystrokes (no dialog keys) through the Run key of a
# RelWithDebInfo build on the offscreen platform, VmRSS printed after every million.
#   bench/soak.sh [CHUNKS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target soak >/dev/null
start=$(date +%s)
QT_QPA_PLATFORM=offscreen "$build/bench/soak" "$@"
echo "soak: wall time $(($(date +%s) - start)) s"
