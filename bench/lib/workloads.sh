# shellcheck shell=bash
# Sourced by the macro benchmarks: the workloads as macro lines and as the dc programs that
# do the same, and the files of LINES lines of each.
#
#   workload    macro line                    dc set-up   dc line
#   sum         123.45+                                   123.45+
#   scientific  123.45\q2.5*1.5/\f\q7.25-+    20k         123.45v2.5*1.5/d*7.25-+
#
# dc runs its line once per macro line. 20k is about the precision of Abacord's 80-bit
# stack; at dc's default scale 0 its square root and division would be integer ones.

# Sets MACRO_LINE, DC_SETUP and DC_LINE for a workload; fails for an unknown one.
# shellcheck disable=SC2034  # read by the script that sources this
workload() {
    case $1 in
        sum) MACRO_LINE='123.45+' DC_SETUP='' DC_LINE='123.45+' ;;
        scientific)
            MACRO_LINE='123.45\q2.5*1.5/\f\q7.25-+' DC_SETUP='20k' DC_LINE='123.45v2.5*1.5/d*7.25-+'
            ;;
        *) return 1 ;;
    esac
}

# The keys one macro line presses: a backslash and its character are one key, and the ENTER
# at the line's end is one more.
macro_keys() {
    local pressed=${1//\\?/k}
    echo $((${#pressed} + 1))
}

# write_macro FILE LINES LINE: LINES copies of the macro line, each ended by a line feed.
write_macro() {
    MACRO="$3" awk -v n="$2" 'BEGIN { line = ENVIRON["MACRO"]; for (i = 0; i < n; ++i) print line }' >"$1"
}

# write_dc_program FILE LINES SETUP LINE: the set-up and a 0, LINES copies of the dc line,
# then p to print the result.
write_dc_program() {
    {
        printf '%s0\n' "$3"
        awk -v n="$2" -v r="$4" 'BEGIN { for (i = 0; i < n; ++i) print r }'
        echo p
    } >"$1"
}
