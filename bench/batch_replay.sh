#!/usr/bin/env bash
# Macro files through abacord-batch beside GNU dc on the same keystrokes, LINES lines
# (default 1000000) of each workload of the macro replay (bench/lib/workloads.sh):
#   sum         123.45+                         8 keys a line with its ENTER
#   scientific  123.45\q2.5*1.5/\f\q7.25-+     24 keys a line with its ENTER
# Both programs are timed as whole processes, ROUNDS times each (default 3) in turn, and the
# best time of each counts; dc's keys are counted as Abacord's. The run fails, with no
# figure, when abacord-batch shows a message or ends on another total than dc.
#   bench/batch_replay.sh [LINES] [sum|scientific ...]     (default: both)
set -euo pipefail
cd "$(dirname "$0")/.."
bench/install-deps
lines=${1:-1000000}
shift || true
workloads=("$@")
[ ${#workloads[@]} -gt 0 ] || workloads=(sum scientific)
rounds=${ROUNDS:-3}
build=${BUILD_DIR:-build}
source bench/lib/workloads.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target abacord-batch >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# timed NAME COMMAND...: runs the command with its output in $work/NAME.out and .err and its
# exit status in $work/NAME.status, and prints the seconds it took.
timed() {
    local name=$1 start end status=0
    shift
    start=$(date +%s.%N)
    "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
    end=$(date +%s.%N)
    echo "$status" >"$work/$name.status"
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f\n", e - s }'
}

# same_total SHOWN TOTAL: the display shows a number within a billionth of dc's total.
same_total() {
    awk -v a="$1" -v d="$2" 'BEGIN {
        e = a - d; if (e < 0) e = -e; if (d < 0) d = -d
        exit !(a ~ /^-?[0-9]/ && e <= 1e-9 * d)
    }'
}

least() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }

status=0
for name in "${workloads[@]}"; do
    workload "$name" || { echo "unknown workload $name (sum or scientific)" >&2; exit 2; }
    keys=$(macro_keys "$MACRO_LINE")
    write_macro "$work/macro.abk" "$lines" "$MACRO_LINE"
    write_dc_program "$work/program.dc" "$lines" "$DC_SETUP" "$DC_LINE"

    batch_best='' dc_best=''
    for _ in $(seq "$rounds"); do
        batch_best=$(least "$batch_best" "$(timed batch "$build/abacord-batch" "$work/macro.abk")")
        dc_best=$(least "$dc_best" "$(DC_LINE_LENGTH=0 timed dc dc "$work/program.dc")")
    done

    shown=$(cat "$work/batch.out")
    total=$(cat "$work/dc.out")
    if [ "$(cat "$work/batch.status")" != 0 ] || [ -s "$work/batch.err" ] ||
        ! same_total "$shown" "$total"; then
        echo "$name: abacord-batch showed '$shown' beside dc's $total," \
            "ended with $(cat "$work/batch.status") and said:" >&2
        head -n 5 "$work/batch.err" >&2
        echo "$name: no figure, the run failed" >&2
        status=1
        continue
    fi
    # The lines go through the environment: awk -v would read \f in a macro as a form feed.
    MACRO="$MACRO_LINE" PROGRAM="$DC_SETUP${DC_SETUP:+ }0 $DC_LINE" \
        awk -v w="$name" -v n="$lines" -v k="$keys" -v b="$batch_best" -v d="$dc_best" \
        -v r="$rounds" 'BEGIN {
        m = ENVIRON["MACRO"]; p = ENVIRON["PROGRAM"]
        printf "%s: %d lines of %d keys, best of %d\n", w, n, k, r
        printf "  abacord-batch %8.3f M keys/s  (%.3f s)  macro line %s\n", n * k / b / 1e6, b, m
        printf "  dc            %8.3f M keys/s  (%.3f s)  program %s\n", n * k / d / 1e6, d, p
        printf "  abacord-batch / dc: %.2f\n", d / b
    }'
done
exit "$status"
