#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every libFuzzer target of a sanitized build for a bounded time, each on a
# scratch copy of its committed seeds, so that new inputs never land in the tree.
#   FUZZ_SECONDS=60   seconds per target (3600 runs each target for an hour)
#   BUILD_DIR=...     the build made with -DTAVORIN_FUZZ=ON (default build-asan/)
#   FUZZ_JOBS=N       targets run at once (default: one per core)
#   FUZZ_TIMEOUT=2    seconds one input may take before it counts as a hang (raise
#                     it when more targets than cores share the machine)
# A crash, a leak, a time-out or running out of memory fails the script, and the
# reproducer is printed in hexadecimal into the log.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-asan}
source "$root/scripts/sanitizer-options.sh"
seconds=${FUZZ_SECONDS:-60}
timeout=${FUZZ_TIMEOUT:-2}
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_one() {
    local name=$1 dir=$work/$1
    mkdir -p "$dir/corpus" "$dir/artifacts"
    cp -r "$root/fuzz/$name/corpus/." "$dir/corpus/"
    # Inputs well beyond the seeds' size: a long cell text, a long formula, a large file.
    "$build/bin/fuzz_$name" "$dir/corpus" -max_total_time="$seconds" -timeout="$timeout" \
        -rss_limit_mb=2048 -max_len=32768 -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/" >"$dir/log" 2>&1
    local rc=$?
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$dir/log" | sed "s/^/fuzz_$name /"
    if ((rc != 0)); then
        echo "fuzz_$name FAILED (exit $rc):"
        tail -n 60 "$dir/log"
        for f in "$dir"/artifacts/*; do
            [ -f "$f" ] || continue
            echo "reproducer $(basename "$f") ($(stat -c %s "$f") bytes):"
            od -A d -t x1 "$f" | head -n 200
        done
        return 1
    fi
}
export -f run_one
export root build seconds timeout work

names=()
for d in "$root"/fuzz/*/; do
    name=$(basename "$d")
    [ -d "$d/corpus" ] && [ -x "$build/bin/fuzz_$name" ] && names+=("$name")
done
if ((${#names[@]} == 0)); then
    echo "No fuzz target found in $build/bin (build with -DTAVORIN_FUZZ=ON)." >&2
    exit 1
fi
echo "Fuzzing ${names[*]} for ${seconds} s each, ${jobs} at a time"
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
