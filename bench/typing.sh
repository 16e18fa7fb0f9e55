#!/usr/bin/env bash
# Typing that keeps up: 200 keys sent by xdotool to the keypad under a private Xvfb, one every
# INTERVAL milliseconds (default 2), beside GNU dc given the same count of keystrokes at the
# same interval through a pipe. Each workload runs ROUNDS times (default 3).
#   mixed     1 ENTER, then 1 + 99 times    push buttons and the ENTER picture key
#   buttons   1 + 100 times                 push buttons only
#   pictures  F12 (Σ+) 200 times            a picture key only
#   bench/typing.sh [INTERVAL] [ROUNDS] [mixed|buttons|pictures ...]   (default: all three)
set -euo pipefail
cd "$(dirname "$0")/.."
bench/install-deps
interval=${1:-2}
rounds=${2:-3}
shift 2 || shift $# || true
workloads=("$@")
[ ${#workloads[@]} -gt 0 ] || workloads=(mixed buttons pictures)
build=${BUILD_DIR:-build}
source bench/lib/xvfb.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target typing_replay >/dev/null
start_xvfb

status=0
for workload in "${workloads[@]}"; do
    for _ in $(seq "$rounds"); do
        "$build/bench/typing_replay" "$workload" "$interval" || status=$?
        "$build/bench/typing_replay" --dc "$workload" "$interval" || status=$?
    done
done
exit "$status"
