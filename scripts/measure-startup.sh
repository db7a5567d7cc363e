#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the program's start, from exec to its first frame on a virtual
# display, beside a plain Qt window of the same size with a table view and a
# picture (tavorin-startup-reference, built next to the program from
# bench/reference). Both quit right after their first frame; they run in turn,
# ROUNDS times each (15 by default), after one run each not counted, so that a
# busy machine weighs on both alike. Prints each one's median wall time and
# peak memory, and the ratio of the medians.
#
#   scripts/measure-startup.sh path/to/tavorin [ROUNDS]
set -euo pipefail
program=$(readlink -f "$1")
rounds=${2:-15}
reference=$(dirname "$program")/tavorin-startup-reference
[ -x "$reference" ] || { echo "no reference program at $reference (cmake --build build --target tavorin-startup-reference)" >&2; exit 1; }
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/runtime TAVORIN_QUIT_AFTER_FIRST_FRAME=1
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
sleep 1

# One run: "milliseconds kilobytes".
run() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(cat "$work/rss")" | awk '{printf "%.1f %d\n", $1 / 1000, $2}'
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

run "$program" >/dev/null
run "$reference" >/dev/null
for _ in $(seq "$rounds"); do
  run "$program" >>"$work/program"
  run "$reference" >>"$work/reference"
done
p_ms=$(cut -d' ' -f1 "$work/program" | median)
r_ms=$(cut -d' ' -f1 "$work/reference" | median)
p_kb=$(cut -d' ' -f2 "$work/program" | median)
r_kb=$(cut -d' ' -f2 "$work/reference" | median)
printf 'to the first frame, median of %d runs:\n' "$rounds"
printf '  Tavorin    %7.1f ms  %6d kB\n' "$p_ms" "$p_kb"
printf '  reference  %7.1f ms  %6d kB\n' "$r_ms" "$r_kb"
awk -v p="$p_ms" -v r="$r_ms" -v pk="$p_kb" -v rk="$r_kb" \
  'BEGIN {printf "  ratio      %7.2f     %6.2f\n", p / r, pk / rk}'
