#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every picture of the program up to date with one command:
#   - the help's pictures of the windows, which tavorin-helpdoc draws from the
#     real windows, offscreen, whenever the help is built;
#   - the README's pictures in docs/ (also the AppStream screenshots), taken
#     here from the real program on a virtual display (Xvfb), worked with the
#     mouse and the keyboard (xdotool) as a pupil would, and grabbed with
#     ImageMagick's import.
# It builds what it needs in build/ (or $BUILD_DIR). The program runs in French
# (LANG=fr_FR.UTF-8) with settings and a home folder of its own, at 100 %.
#
#   scripts/pictures.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps.sh installs it" >&2; exit 1; }
done
[ -f "$build/build.ninja" ] || "$root/scripts/build.sh"
# The program, its photographs, the exercises' set-ups, and the help, whose
# pictures are drawn while it is built.
cmake --build "$build" --target tavorin tavorin_data tavorin_exercises tavorin_help >/dev/null

work=$(mktemp -d)
cleanup() {
  # What the program said, when the pictures could not be taken.
  [ -n "${app:-}" ] && [ -s "$work/log" ] && cat "$work/log" >&2
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  # KEEP=1 keeps the program's log and the last screen (root.png) to look at.
  if [ -n "${KEEP:-}" ]; then echo "kept $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to the pipe.
exec 3<> >(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 number <&3 || { echo "Xvfb did not start" >&2; exit 1; }
exec 3>&-
export DISPLAY=:$number
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM

# The first visible window whose title matches, other than those given after it.
wait_for_window() {
  local pattern=$1 id
  shift
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
      [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  import -window root "$work/root.png" 2>/dev/null || true
  echo "no window named '$pattern'" >&2
  return 1
}
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; }
# The colour of the window's pixel at (x, y), as ImageMagick writes it.
pixel() {
  import -window "$1" "$work/probe.png"
  convert "$work/probe.png" -format "%[pixel:p{$2,$3}]" info:
}

# The length series of the exercise on the length (L, 10 T, T, T²), opened as
# a file named at start, as a file manager does.
LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 "$build/bin/tavorin" "$build/bin/longueur-correction.P07" \
  >"$work/log" 2>&1 &
app=$!
main=$(wait_for_window '^Tavorin')
sleep 2

# « Tableau » shows the table over the top of the scene; a click that comes
# while the window still settles is lost, so it is tried again until the
# table's white cells show.
for _ in $(seq 5); do
  click "$main" 396 20
  sleep 0.5
  [ "$(pixel "$main" 60 110)" = "srgb(255,255,255)" ] && break
done
[ "$(pixel "$main" 60 110)" = "srgb(255,255,255)" ] || { echo "the table did not show" >&2; exit 1; }

# « Marche » starts the stopwatch; « Définir » opens the angle window, where
# the slider goes to 30°, « à droite », and « Lâcher » lets the sphere go.
click "$main" 492 147
click "$main" 376 528
angle=$(wait_for_window '^Angle de d')
click "$angle" 60 88
xdotool key --delay 20 $(printf 'Right %.0s' $(seq 30))
click "$angle" 134 136
click "$angle" 222 172
released=$(date +%s.%N)
# The pointer rests on the scene, whose status line says the pendulum swings.
xdotool mousemove --window "$main" 300 420
# Two periods of the 1 m pendulum swinging from 30° (2 x 2.04 s) bring the
# sphere back to the side it left, where it hardly moves.
sleep "$(awk -v r="$released" -v n="$(date +%s.%N)" 'BEGIN { print 2 * 2.04 - (n - r) }')"
import -window "$main" "$root/docs/main-window.png"

# « Représentation graphique », from the table's menu (a right click on its
# values), with the period T (C3) against the length L (C1).
click "$main" 492 220
click "$main" 200 150 3
sleep 0.5
xdotool key --delay 50 Down Down Down Down Down Down Down Down Return
graph=$(wait_for_window '^Tavorin' "$main")
sleep 0.5
click "$graph" 114 124
sleep 0.3
xdotool key --delay 50 Down Return
xdotool mousemove --window "$graph" 700 590
sleep 0.5
import -window "$graph" "$root/docs/graph.png"

kill "$app"
wait "$app" 2>/dev/null || true
app=""
echo "docs/main-window.png and docs/graph.png taken; the help's pictures are in $build/resources/help/pages/images"
