#!/usr/bin/env bash
# A one-line macro from start to exit: abacord-batch -e beside dc -e, in the same hyperfine run.
#   bench/batch_startup.sh [RUNS]      (default 1000; BUILD_DIR as for the other scripts)
# Also times a one-line file and standard input, which open and keep the macro differently,
# and ends with alternating pairs (startup_pairs), whose ratio drifts less on a busy machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bench/install-deps
runs=${1:-1000}
build=${BUILD_DIR:-build}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target abacord-batch startup_pairs >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '2\n3+\n' >"$work/sum.abk"

batch="$build/abacord-batch"
hyperfine -N --warmup 20 --runs "$runs" --style basic \
    "$batch -e 2" "dc -e '2 3+p'" "$batch $work/sum.abk"
# Standard input needs a shell to feed it; hyperfine takes the shell's own time off both.
printf '2 3+p\n' >"$work/sum.dc"
hyperfine --warmup 20 --runs "$((runs / 4))" --style basic \
    "$batch - <$work/sum.abk" "dc <$work/sum.dc"

# startup_pairs splits its commands at blanks, so dc's program is written without any; the
# programs' own output shares its standard output and is left out.
echo
"$build/bench/startup_pairs" "$runs" "$batch -e 2" "dc -e 2p" | grep -E '^(pairs|A|B)'
