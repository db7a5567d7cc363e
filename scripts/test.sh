#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the suite, the same suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, every fuzz target for a
# minute, and the Debian package installed, started and purged.
# TAVORIN_QUICK=1 runs the suite alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
(
    cd "${BUILD_DIR:-$root/build}"
    ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" --timeout 600
)
if [ "${TAVORIN_QUICK:-0}" = 1 ]; then
    exit 0
fi
"$root/scripts/sanitize.sh"
"$root/scripts/check-package.sh"
