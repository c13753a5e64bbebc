#!/usr/bin/env bash
# Renders the title screen without a display and checks the frames: not blank, and text drawn.
# Usage: title_screenshot.sh SALTLINE SCREENSHOT_CHECK OUTPUT_DIR
set -euo pipefail
saltline=$1 check=$2 out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
mkdir -p "$out"
for frames in 15 150; do
  png="$work/title_${frames}.png"
  log=$("$saltline" --screenshot "$png" --frames "$frames")
  echo "$log"
  pieces=$(sed -n 's/.*, \([0-9][0-9]*\) text pieces).*/\1/p' <<<"$log")
  if [ -z "$pieces" ] || [ "$pieces" -lt 1 ]; then
    echo "title_screenshot: no text was drawn after $frames frames" >&2
    exit 1
  fi
  "$check" "$png"
  cp "$png" "$out/"
  echo "screenshot: $out/title_${frames}.png"
done
