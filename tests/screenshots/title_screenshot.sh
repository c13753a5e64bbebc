#!/usr/bin/env bash
# Renders the title screen without a display and checks the frames: not blank, and text drawn.
# Usage: title_screenshot.sh SALTLINE SCREENSHOT_CHECK OUTPUT_DIR
set -euo pipefail
saltline=$1 check=$2 out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
mkdir -p "$out"
# name, frames, window size, least text pieces drawn, system language of a new install, and
# the region of the start label (x y w h in the frame; "-" when the button is not shown yet or
# the frame is not the reference size): the logo (its black cover hides the loading text, which
# is then not drawn), the title ready to
# start (title, subtitle, start button), a wide window (9:16 with bars), and the title of new
# Korean, Japanese and Taiwanese players and of a new player on a Simplified Chinese system, who
# starts in English (title_window_zh_cn.scenario shows an account set to Simplified Chinese).
# The start label must stand out from its button at a contrast of at least 4.5:1.
start_label="190 994 340 60"
for shot in "logo 15 720x1280 0 en_US.UTF-8 -" "title 150 720x1280 3 en_US.UTF-8 $start_label" \
            "title_wide 150 1280x720 3 en_US.UTF-8 -" "title_ko 150 720x1280 3 ko_KR.UTF-8 $start_label" \
            "title_ja 150 720x1280 3 ja_JP.UTF-8 $start_label" "title_zh_tw 150 720x1280 3 zh_TW.UTF-8 $start_label" \
            "title_zh_cn 150 720x1280 3 zh_CN.UTF-8 $start_label"; do
  read -r name frames window min_pieces locale label <<<"$shot"
  png="$work/${name}.png"
  log=$(XDG_DATA_HOME="$work/data-$name" LC_ALL="$locale" \
        "$saltline" --screenshot "$png" --frames "$frames" --window "$window")
  echo "$log"
  pieces=$(sed -n 's/.*, \([0-9][0-9]*\) text pieces).*/\1/p' <<<"$log")
  if [ -z "$pieces" ] || [ "$pieces" -lt "$min_pieces" ]; then
    echo "title_screenshot: ${pieces:-no} text pieces drawn after $frames frames, expected $min_pieces" >&2
    exit 1
  fi
  if [ "$label" = "-" ]; then "$check" "$png"; else "$check" "$png" --label $label --min-contrast 4.5; fi
  cp "$png" "$out/"
  echo "screenshot: $out/${name}.png"
done
