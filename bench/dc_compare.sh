#!/usr/bin/env bash
# Keys per second of Abacord's dispatcher beside GNU dc on the same keystrokes.
#   bench/dc_compare.sh [ROUNDS]      (dc runs ROUNDS of the sum, default 1000000, and a
#                                      fifth as many of the scientific workload)
#
# Workloads, as Abacord's keys and as the dc program that does the same:
#   sum         123.45 +                                   7 keys   dc: 123.45+
#   scientific  123.45 sqrt 2.5 * 1.5 / SHIFT x^2 7.25 - + 24 keys   dc: 123.45v2.5*1.5/d*7.25-+
# The scientific one runs dc at 20 decimal places ("20k"), about the precision of Abacord's
# stack, and again at 4 ("4k"). Keys are counted as Abacord's keys in both programs.
set -euo pipefail
cd "$(dirname "$0")/.."
bench/install-deps
rounds=${1:-1000000}
build=${BUILD_DIR:-build}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target process_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes the dc program: optional set-up, ROUNDS copies of one round, then print.
dc_program() {
    local setup=$1 round=$2 file=$3
    {
        printf '%s0\n' "$setup"
        awk -v n="$rounds" -v r="$round" 'BEGIN { for (i = 0; i < n; ++i) print r }'
        printf 'p\n'
    } >"$file"
}

# Best of three runs of dc on a file, in seconds.
dc_seconds() {
    local best=
    for _ in 1 2 3; do
        local start end
        start=$(date +%s.%N)
        dc "$1" >/dev/null
        end=$(date +%s.%N)
        best=$(awk -v b="$best" -v t="$(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }')" \
            'BEGIN { print (b == "" || t < b) ? t : b }')
    done
    echo "$best"
}

report_dc() {
    local name=$1 keys=$2 setup=$3 round=$4
    dc_program "$setup" "$round" "$work/$name.dc"
    local seconds
    seconds=$(dc_seconds "$work/$name.dc")
    awk -v n="$name" -v r="$rounds" -v k="$keys" -v s="$seconds" -v p="$setup$round" \
        'BEGIN { printf "dc       %-16s %8.3f M keys/s   (%d rounds in %.3f s; program %s)\n", n, r * k / s / 1e6, r, s, p }'
}

# items_per_second of a benchmark, in millions; WHAT says which calculator ran the keys.
report_abacord() {
    local name=$1 filter=$2 what=$3
    "$build/bench/process_bench" --benchmark_filter="$filter" --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true 2>"$work/notes" |
        awk -v n="$name" -v w="$what" '/_median/ {
            for (i = 1; i <= NF; ++i) if ($i ~ /^items_per_second=/) {
                v = substr($i, 18); u = substr(v, length(v) - 2, 1); v += 0
                if (u == "k") v /= 1000; if (u == "G") v *= 1000
                printf "Abacord  %-16s %8.3f M keys/s   (%s, median of 3)\n", n, v, w
            } }'
    grep "^note: .* of ${filter%\$} " "$work/notes" >&2 || true
}

# Prints the report and keeps its M keys/s in the named variable.
keep() {
    local into=$1 report
    shift
    report=$("$@")
    echo "$report"
    printf -v "$into" '%s' "$(sed -n 's/.* \([0-9.]*\) M keys\/s.*/\1/p' <<<"$report" | head -1)"
}

ratio() {
    awk -v n="$1" -v a="$2" -v d="$3" -v w="$4" \
        'BEGIN { if (a == "" || d == "") print n ": no ratio"; else printf "%s: %s %.2f x dc\n", n, w, a / d }'
}

alone="Process alone, no window"
keypad="Process on the keypad window"
keep sum_alone report_abacord sum 'BM_ProcessAloneSum$' "$alone"
keep sum_keypad report_abacord sum 'BM_ProcessSum$' "$keypad"
keep sum_dc report_dc sum 7 "" "123.45+"
keep sci_alone report_abacord scientific 'BM_ProcessAloneScientific$' "$alone"
keep sci_keypad report_abacord scientific 'BM_ProcessScientific$' "$keypad"
rounds=$((rounds / 5))  # dc takes several times longer over a round of this one
keep sci_dc report_dc "scientific 20k" 24 "20k" "123.45v2.5*1.5/d*7.25-+"
report_dc "scientific 4k" 24 "4k" "123.45v2.5*1.5/d*7.25-+"
ratio sum "$sum_alone" "$sum_dc" "$alone"
ratio sum "$sum_keypad" "$sum_dc" "$keypad"
ratio "scientific (dc at 20k)" "$sci_alone" "$sci_dc" "$alone"
ratio "scientific (dc at 20k)" "$sci_keypad" "$sci_dc" "$keypad"
