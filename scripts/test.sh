#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test: the suite (under C.UTF-8
# and under fr_FR.UTF-8, generated when missing), the same suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, every fuzz target for a
# minute, and the Debian package installed, started and purged.
# TAVORIN_QUICK=1 runs the suite alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

# Pupils run the program under fr_FR.UTF-8, where the C library writes and reads
# a decimal comma: the suite runs there as well as under C.UTF-8.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    echo "Generating the fr_FR.UTF-8 locale"
    $sudo localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
fi
for lang in C.UTF-8 fr_FR.UTF-8; do
    echo "== The suite under $lang"
    (
        cd "${BUILD_DIR:-$root/build}"
        LANG=$lang LC_ALL=$lang ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" \
            --timeout 600
    )
done
if [ "${TAVORIN_QUICK:-0}" = 1 ]; then
    exit 0
fi
"$root/scripts/sanitize.sh"
"$root/scripts/check-package.sh"
