#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the project with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ (or $ASAN_BUILD_DIR), runs the whole test suite there, then every
# fuzz target for FUZZ_SECONDS (60 by default) on its seeds. Any report fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ASAN_BUILD_DIR:-$root/build-asan}
# Also read by the build, which runs the sanitized tools that write the help and exercises.
source "$root/scripts/sanitizer-options.sh"
CXX=clang++-14 BUILD_DIR="$build" "$root/scripts/build.sh" -DTAVORIN_FUZZ=ON
(
    cd "$build"
    # Qt keeps a few process-wide caches alive until exit; the suppressions name them.
    export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" --timeout 900
)
BUILD_DIR="$build" "$root/scripts/fuzz.sh"
