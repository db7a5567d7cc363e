#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the project with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ (or $ASAN_BUILD_DIR), runs the whole test suite there (a whole
# lesson through the program's windows among it), starts the program itself on
# an exercise up to its first frame, then runs every fuzz target for
# FUZZ_SECONDS (60 by default) on its seeds. Any report fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ASAN_BUILD_DIR:-$root/build-asan}
# Also read by the build, which runs the sanitized tools that write the help and exercises.
source "$root/scripts/sanitizer-options.sh"
CXX=clang++-14 BUILD_DIR="$build" "$root/scripts/build.sh" -DTAVORIN_FUZZ=ON

# Qt keeps a few process-wide caches alive until exit; the suppressions name them.
# A report ends the program that makes it, and so fails the test or the run.
report_options() {
    export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export ASAN_OPTIONS="$ASAN_OPTIONS:halt_on_error=1"
}
(
    report_options
    cd "$build"
    ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" --timeout 900
)

# The program as a pupil starts it, `tavorin 07-LONGUEUR.E10`, on the offscreen
# platform and in a home of its own (no recovery copy of the user's is
# offered), ended after its first frame. A report, or any other failure, fails.
(
    report_options
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
    export XDG_RUNTIME_DIR=$home/runtime
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=offscreen TAVORIN_QUIT_AFTER_FIRST_FRAME=1
    exercise=$(find "$build/bin" -maxdepth 1 -name '*-LONGUEUR.E10' | head -n 1)
    [ -n "$exercise" ] || { echo "No length exercise in $build/bin." >&2; exit 1; }
    echo "== The sanitized program on $(basename "$exercise")"
    status=0
    timeout 300 "$build/bin/tavorin" "$exercise" 2>"$home/errors" || status=$?
    cat "$home/errors" >&2
    if ((status != 0)) || grep -qE 'Sanitizer|runtime error:' "$home/errors"; then
        echo "The sanitized program failed (exit $status)." >&2
        exit 1
    fi
)

BUILD_DIR="$build" "$root/scripts/fuzz.sh"
