#!/usr/bin/env bash
# Macro replay through the keypad's Run key, under a private Xvfb, beside GNU dc on the same
# keystrokes: LINES lines (default 1000000) of "123.45+", each line 8 keys with its ENTER.
# dc runs "123.45+" once per line, and its keys are counted the same way.
#   bench/macro_replay.sh [LINES]
set -euo pipefail
cd "$(dirname "$0")/.."
bench/install-deps
lines=${1:-1000000}
build=${BUILD_DIR:-build}
source bench/lib/xvfb.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target macro_replay >/dev/null
start_xvfb

status=0
"$build/bench/macro_replay" "$lines" "123.45+" || status=$?

program=$(mktemp)
trap 'rm -f "$program"; kill "$XVFB_PID" 2>/dev/null || true' EXIT
{
    echo 0
    awk -v n="$lines" 'BEGIN { for (i = 0; i < n; ++i) print "123.45+" }'
    echo p
} >"$program"
start=$(date +%s.%N)
dc "$program" >/dev/null
end=$(date +%s.%N)
awk -v n="$lines" -v s="$start" -v e="$end" \
    'BEGIN { printf "dc: %d lines of \"123.45+\" in %.3f s: %.3f M keys/s\n", n, e - s, n * 8 / (e - s) / 1e6 }'
exit "$status"
