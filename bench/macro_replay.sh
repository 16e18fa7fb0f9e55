#!/usr/bin/env bash
# Macro replay through the keypad's Run key, under a private Xvfb, beside GNU dc on the same
# keystrokes, LINES lines (default 1000000) of each workload:
#   sum         123.45 +                                   8 keys with the line's ENTER
#               dc: 123.45+
#   scientific  123.45 sqrt 2.5 * 1.5 / SHIFT x^2 7.25 - + 24 keys with the line's ENTER
#               dc: 123.45v2.5*1.5/d*7.25-+ at 20 decimal places ("20k")
#   stack       the sum with the stack window open
# dc runs its line once per macro line, and its keys are counted as Abacord's. Each workload
# ends with the ratio of the two figures.
#   bench/macro_replay.sh [LINES] [sum|scientific|stack ...]     (default: all three)
set -euo pipefail
cd "$(dirname "$0")/.."
bench/install-deps
lines=${1:-1000000}
shift || true
workloads=("$@")
[ ${#workloads[@]} -gt 0 ] || workloads=(sum scientific stack)
build=${BUILD_DIR:-build}
source bench/lib/xvfb.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target macro_replay >/dev/null
start_xvfb

program=$(mktemp)
trap 'rm -f "$program"; kill "$XVFB_PID" 2>/dev/null || true' EXIT

# Times dc on LINES copies of a line after the set-up, counting KEYS a line.
run_dc() {
    local name=$1 keys=$2 setup=$3 line=$4
    {
        printf '%s0\n' "$setup"
        awk -v n="$lines" -v r="$line" 'BEGIN { for (i = 0; i < n; ++i) print r }'
        echo p
    } >"$program"
    local start end
    start=$(date +%s.%N)
    dc "$program" >/dev/null
    end=$(date +%s.%N)
    awk -v w="$name" -v n="$lines" -v k="$keys" -v s="$start" -v e="$end" -v p="$setup$line" \
        'BEGIN { printf "dc: %d lines of %s (%s) in %.3f s: %.3f M keys/s\n", n, w, p, e - s, n * k / (e - s) / 1e6 }'
}

# The M keys/s of a report line.
figure() {
    sed -n 's/.* \([0-9.]*\) M keys\/s.*/\1/p' <<<"$1"
}

# Runs the macro through the keypad and dc on the same keystrokes, and prints their ratio.
compare() {
    local name=$1 line=$2 keys=$3 setup=$4 dc_line=$5 window=${6:-} abacord dc
    abacord=$("$build/bench/macro_replay" "$lines" "$line" $window) || status=$?
    echo "$abacord"
    dc=$(run_dc "$name" "$keys" "$setup" "$dc_line")
    echo "$dc"
    awk -v n="$name" -v a="$(figure "$abacord")" -v d="$(figure "$dc")" \
        'BEGIN { if (a == "" || d == "") print n ": no ratio"; else printf "%s: Abacord %.2f x dc\n", n, a / d }'
}

status=0
for workload in "${workloads[@]}"; do
    case $workload in
        sum) compare sum "123.45+" 8 "" "123.45+" ;;
        scientific)
            compare scientific '123.45\q2.5*1.5/\f\q7.25-+' 24 "20k" "123.45v2.5*1.5/d*7.25-+"
            ;;
        stack) compare stack "123.45+" 8 "" "123.45+" stack ;;
        *) echo "unknown workload $workload (sum, scientific or stack)" >&2; exit 2 ;;
    esac
done
exit "$status"
