#!/usr/bin/env bash
# Renders a new player's first cast on Sandy Cove without a display in the five languages, at
# noon (time slot 6) and at night (slot 0): the bite cue, fish on, the fight in the breaking and
# the safe zone, the catch. Copies the frames to OUTPUT_DIR/first_trip/LANG_SLOT_NAME.png.
# A new zh_CN player's account is switched to Simplified Chinese first (language_account.sh).
# Usage: fishing_first_trip.sh SALTLINE OUTPUT_DIR ACCOUNT_SEED
set -euo pipefail
saltline=$1 out=$2 seed_tool=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/language_account.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
mkdir -p "$out/first_trip"
for slot in noon:6 night:0; do
  name=${slot%%:*} now_time=${slot##*:}
  sed "s/^set now_time 6$/set now_time $now_time/" "$here/fishing_first_trip.scenario" >"$work/$name.scenario"
  for locale in en_US.UTF-8 ko_KR.UTF-8 ja_JP.UTF-8 zh_TW.UTF-8 zh_CN.UTF-8; do
    lang=${locale%%.*}
    run="$work/${lang}_$name"
    mkdir -p "$run"
    prepare_language_account "$saltline" "$seed_tool" "$run/data" "$locale"
    (cd "$run" && XDG_DATA_HOME="$run/data" LC_ALL="$locale" \
       "$saltline" --seed 1 --scene Lobby_scene --script "$work/$name.scenario")
    for png in "$run"/*.png; do
      cp "$png" "$out/first_trip/${lang}_${name}_$(basename "$png")"
      echo "screenshot: $out/first_trip/${lang}_${name}_$(basename "$png")"
    done
  done
done
