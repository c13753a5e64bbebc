#!/usr/bin/env bash
# Launch time: `saltline --frames 1` (start-up, the embedded server, the tables, the title
# scene and its first drawn frame, then exit) against bare_window (a window, one clear), run
# in turn without a display. Prints each one's median wall time over RUNS runs and the ratio.
# Usage: bench/launch/run.sh [BUILD_DIR (build/default)] [RUNS (11)]
set -euo pipefail
build=${1:-build/default}
runs=${2:-11}
saltline="$build/src/app/game/saltline"
bare="$build/bench/launch/bare_window"
for p in "$saltline" "$bare"; do
  [ -x "$p" ] || { echo "run.sh: $p is missing; build the preset first (cmake --build --preset default)" >&2; exit 2; }
done
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data"   # one player: the first run creates the account, the rest sign in

# Seconds from start to exit, to the tenth of a millisecond (time's %e counts hundredths,
# too coarse for a bare window that starts in a few of them).
wall() {
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.4f", (b - a) / 1e9}'
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

wall "$saltline" --frames 1 >/dev/null  # warm-up: the account and the file cache
game_times=() bare_times=() ratios=()
for ((i = 0; i < runs; i++)); do
  g=$(wall "$saltline" --frames 1)
  b=$(wall "$bare")
  game_times+=("$g") bare_times+=("$b")
  ratios+=("$(awk -v g="$g" -v b="$b" 'BEGIN {printf "%.2f", (b > 0 ? g / b : 0)}')")
done
echo "launch to the first title frame, $runs runs, $(nproc) cores"
echo "saltline --frames 1: median $(printf '%s\n' "${game_times[@]}" | median) s"
echo "bare_window:         median $(printf '%s\n' "${bare_times[@]}" | median) s"
echo "ratio (pair by pair): median $(printf '%s\n' "${ratios[@]}" | median)"
