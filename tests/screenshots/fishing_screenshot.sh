#!/usr/bin/env bash
# Renders the fishing screen without a display for new players in Korean, Japanese and
# Traditional and Simplified Chinese (English is the window scenario's), and copies the
# frames to the test output. A new zh_CN player's account is switched to Simplified Chinese
# first (language_account.sh). Usage: fishing_screenshot.sh SALTLINE OUTPUT_DIR ACCOUNT_SEED
set -euo pipefail
saltline=$1 out=$2 seed_tool=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/language_account.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
mkdir -p "$out/fishing"
for locale in ko_KR.UTF-8 ja_JP.UTF-8 zh_TW.UTF-8 zh_CN.UTF-8; do
  lang=${locale%%.*}
  mkdir -p "$work/$lang"
  prepare_language_account "$saltline" "$seed_tool" "$work/data-$lang" "$locale"
  (cd "$work/$lang" && XDG_DATA_HOME="$work/data-$lang" LC_ALL="$locale" \
     "$saltline" --seed 1 --scene Lobby_scene --script "$here/fishing_languages.scenario")
  for png in "$work/$lang"/*.png; do
    cp "$png" "$out/fishing/${lang}_$(basename "$png")"
    echo "screenshot: $out/fishing/${lang}_$(basename "$png")"
  done
done
