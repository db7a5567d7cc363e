#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that Tavorin needs to build, run and test,
# skipping those already installed. Run as root (or with sudo available).
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ make pkg-config
  qt6-base-dev libgl-dev
  # Qt's own per-screen scale factor (the projector zoom applied at once) and the
  # platform classes the window tests read the screen's pixels through
  qt6-base-private-dev
  # the modelling window: least-squares fits (GSL) and its plots (Qt Charts)
  libgsl-dev qt6-charts-dev libqt6opengl6-dev
  # the help: Qt Help (library and headers), its generator qhelpgenerator, and the
  # SQLite driver that Qt Help reads its collections with
  qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools libqt6sql6-sqlite
  # the CSV reader behind the table's import
  libcsv-dev
  # run: Qt's French translations (standard buttons), a font metric-compatible with Arial
  qt6-translations-l10n fonts-liberation2
  libgsl27 libgslcblas0 libqt6charts6 libqt6openglwidgets6 libcsv3
  # tests, benchmarks and fuzzing; the French locale the suite also runs under
  locales
  libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev
  # packaging: the Debian package's library dependencies, and the checks of the
  # desktop entry, of the MIME types, of the AppStream description and of the copyright file
  dpkg-dev file desktop-file-utils shared-mime-info libxml2-utils appstream python3-debian
  # looking at the program headless: a virtual display, screenshots, PDF pages
  xvfb xauth x11-apps x11-utils imagemagick poppler-utils xdotool
  # the Monte-Carlo exercise's Python script, which the tests run
  python3 python3-numpy python3-matplotlib
  # the RTF and CSV tests check that LibreOffice reads the files the program writes
  libreoffice-writer-nogui libreoffice-calc-nogui
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
