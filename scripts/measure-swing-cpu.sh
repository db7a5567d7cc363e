#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the CPU the program uses on a virtual display beside the reference
# program (tavorin-swing-reference, built next to it from bench/reference), both
# run at once so that a busy machine weighs on both alike: first at rest, then
# swinging (the sphere dragged aside and let go) with the stopwatch running,
# while the reference swings its circle at the same rate. Each phase lasts
# SECONDS (20 by default) and the swing is measured ROUNDS times (1 by
# default); the figures are each process's time on a core read from /proc,
# as a percentage of one core, and their ratio, then the virtual display's own
# time, which both programs' drawing costs: a change that only moved work
# from the program to the display would show there. The program runs with
# settings of its own (100 %), and SMOOTH=1 turns « Animation fluide » on.
# LAB=1 opens the laboratory before the swing, so that its curves, bars and
# scene are drawn at every tick as well, and measures it beside
# tavorin-charts-reference (plain Qt Charts drawing the same curves at the
# same rate) instead of the swing's reference.
#
#   scripts/measure-swing-cpu.sh path/to/tavorin [SECONDS]
set -euo pipefail
program=$(readlink -f "$1")
seconds=${2:-20}
rounds=${ROUNDS:-1}
reference=$(dirname "$program")/tavorin-swing-reference
if [ "${LAB:-0}" = 1 ]; then reference=$(dirname "$program")/tavorin-charts-reference; fi
[ -x "$reference" ] || { echo "no reference program at $reference (cmake --build build --target $(basename "$reference"))" >&2; exit 1; }
display=:$((90 + RANDOM % 100))
# Wide enough for the 800 x 600 window, centred, and the reference at the right
# (and, with the laboratory, for the laboratory beside the reference: a window
# covered by another draws nothing here, which would flatter either program).
screen=1700x768
if [ "${LAB:-0}" = 1 ]; then screen=2400x800; fi
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${ref:-}" ] && kill "$ref" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  [ -n "${config:-}" ] && rm -rf "$config"
}
trap cleanup EXIT
export DISPLAY=$display
config=$(mktemp -d)
export XDG_CONFIG_HOME=$config
# A recovery copy left by an earlier run would ask its question at start and
# take the clicks meant for the window.
export XDG_DATA_HOME=$config/data
mkdir -p "$config/Tavorin"
if [ "${SMOOTH:-0}" = 1 ]; then
  printf '[General]\nanimationFluide=true\n' >"$config/Tavorin/Tavorin.conf"
fi
sleep 2
"$program" >/dev/null 2>&1 &
app=$!
"$reference" >/dev/null 2>&1 &
ref=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name '^Tavorin$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "no window" >&2; exit 1; }
sleep 3

# Time on a core in nanoseconds, summed over the process's threads: the clock
# ticks of /proc/PID/stat are too coarse (10 ms) for a process that works
# about 0.2 s in 20 s.
ticks=1000000000
# "%.0f", not "%d": Debian's awk (mawk) caps %d at 2^31 ns, about 2 s of CPU,
# past which every figure read 0.
cpu() { cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {printf "%.0f\n", sum}'; }
measure() {
  local a0 r0 x0 a1 r1 x1
  a0=$(cpu "$app")
  r0=$(cpu "$ref")
  x0=$(cpu "$xvfb")
  sleep "$seconds"
  a1=$(cpu "$app")
  r1=$(cpu "$ref")
  x1=$(cpu "$xvfb")
  awk -v a=$((a1 - a0)) -v r=$((r1 - r0)) -v x=$((x1 - x0)) -v t="$ticks" -v s="$seconds" 'BEGIN {
    printf "Tavorin %.2f %% of a core (%.2f s CPU in %d s), reference %.2f %% (%.2f s)",
           100 * a / t / s, a / t, s, 100 * r / t / s, r / t
    if (r > 0) printf ", ratio %.2f", a / r
    printf "; display %.2f s\n", x / t
  }'
}

echo -n "at rest:  "
measure

# The sphere hangs at (200, 370) in the picture, which stands at (8, 56).
xdotool mousemove --window "$window" 208 426 mousedown 1
for x in 230 260 290 320; do xdotool mousemove --window "$window" "$x" 400; sleep 0.1; done
xdotool mouseup 1
# "Marche" starts the stopwatch.
xdotool mousemove --window "$window" 492 147 click 1
if [ "${LAB:-0}" = 1 ]; then
  # The laboratory's button, left of the information sign.
  xdotool mousemove --window "$window" 447 276 click 1
  for _ in $(seq 50); do
    xdotool search --name '^Laboratoire$' >/dev/null 2>&1 && break
    sleep 0.2
  done
  xdotool search --name '^Laboratoire$' >/dev/null 2>&1 || { echo "no laboratory" >&2; exit 1; }
  # Its curves fill their window of 20 s before the measure.
  sleep 22
fi
sleep 1
for _ in $(seq "$rounds"); do
  echo -n "swinging: "
  measure
done
# SCREENSHOT=file.png keeps a picture of the window at the end, to check the swing.
if [ -n "${SCREENSHOT:-}" ]; then import -window root "$SCREENSHOT"; fi
