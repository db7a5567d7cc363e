#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the README's pictures in docs/ from the pictures that the help's tool
# draws of the real windows, offscreen, while the help is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
[ -f "$build/build.ninja" ] || "$root/scripts/build.sh"
cmake --build "$build" --target tavorin_help >/dev/null
images=$build/resources/help/pages/images
mkdir -p "$root/docs"
cp "$images/oscillation.png" "$root/docs/main-window.png"
cp "$images/graphe.png" "$root/docs/graph.png"
echo "docs/main-window.png and docs/graph.png remade"
