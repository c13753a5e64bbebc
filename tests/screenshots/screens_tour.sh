#!/usr/bin/env bash
# Renders every screen (screens_tour.scenario) without a display in the five languages, in the
# phone's 720 x 1280 window and a wide 1280 x 720 desktop window, for a player with mail,
# records, a spare rod and coins. Copies the frames to OUTPUT_DIR/screens/LANG_SIZE_NAME.png.
# Usage: screens_tour.sh SALTLINE OUTPUT_DIR ACCOUNT_SEED [LANG ...] (default: all five)
set -euo pipefail
saltline=$1 out=$2 seed_tool=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
declare -A language=([en]=10 [ko]=23 [ja]=22 [zh_TW]=6 [zh_CN]=5)
langs=("$@")
[ ${#langs[@]} -gt 0 ] || langs=(en ko ja zh_TW zh_CN)
mkdir -p "$out/screens"
for lang in "${langs[@]}"; do
  for size in 720x1280 1280x720; do
    run="$work/${lang}_$size"
    mkdir -p "$run"
    XDG_DATA_HOME="$run/data" "$saltline" --headless --seed 1 --frames 5 >/dev/null
    "$seed_tool" --db "sqlite:$run/data/saltline/server.db" --lang "${language[$lang]}" \
      --rods 2,1,0,0,0,0,0,0,0,0 --hooks 1,0,3,0,0,0,0,0,0,0,0,0,0 --coins 150000 --best-sizes 30 \
      --mail 2:3:1:125000:Saltline:0 --mail 14:9:2:80000:Saltline:1 --mail 17:0:0:1500:Mina:0 \
      --record 58:86:1720:3:12 --record "71:132:2900:10:20:Big one!:FF6A00" --record 5:23:150:1:3
    (cd "$run" && XDG_DATA_HOME="$run/data" "$saltline" --seed 1 --window "$size" --scene Lobby_scene \
       --script "$here/screens_tour.scenario")
    for png in "$run"/*.png; do
      cp "$png" "$out/screens/${lang}_${size}_$(basename "$png")"
      echo "screenshot: $out/screens/${lang}_${size}_$(basename "$png")"
    done
  done
done
