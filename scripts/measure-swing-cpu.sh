#!/usr/bin/env bash
# Measures the CPU the program uses on a virtual display: first at rest, then
# swinging (the sphere dragged aside and let go) with the stopwatch running.
# Each phase lasts SECONDS (20 by default); the figures are the process's user
# and system time read from /proc, as a percentage of one core.
#
#   scripts/measure-swing-cpu.sh path/to/tavorin [SECONDS]
set -euo pipefail
program=$(readlink -f "$1")
seconds=${2:-20}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
sleep 2
"$program" >/dev/null 2>&1 &
app=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name '^Tavorin$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "no window" >&2; exit 1; }
sleep 3

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$app/stat"; }
measure() {
  local before after
  before=$(cpu)
  sleep "$seconds"
  after=$(cpu)
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" \
    'BEGIN { printf "%.2f %% of a core (%.2f s CPU in %d s)\n", 100 * d / t / s, d / t, s }'
}

echo -n "at rest:  "
measure

# The sphere hangs at (200, 370) in the picture, which stands at (8, 56).
xdotool mousemove --window "$window" 208 426 mousedown 1
for x in 230 260 290 320; do xdotool mousemove --window "$window" "$x" 400; sleep 0.1; done
xdotool mouseup 1
# "Marche" starts the stopwatch.
xdotool mousemove --window "$window" 492 147 click 1
sleep 1
echo -n "swinging: "
measure
# SCREENSHOT=file.png keeps a picture of the window at the end, to check the swing.
if [ -n "${SCREENSHOT:-}" ]; then import -window root "$SCREENSHOT"; fi
