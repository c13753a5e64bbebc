#!/usr/bin/env bash
# A long window session through every screen: a first trip with a catch, then
# bench/session/round.scenario repeated until the script's game time reaches MINUTES, on the
# embedded server, in the window (offscreen); prints the game time it ran and the peak memory.
#   bench/session/run.sh BUILD_DIR [MINUTES]
set -euo pipefail
BUILD=${1:?usage: bench/session/run.sh BUILD_DIR [MINUTES]}
MINUTES=${2:-10}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/saltline-session.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# A round takes 55 to 90 s of game time (the bites come when the fish decide); each round is
# written out, so enough of them that the shortest rounds still reach MINUTES.
ROUNDS=$(((MINUTES * 60 + 59) / 60))
{
  grep -v '^#' "$HERE/first_catch.scenario"
  for ((i = 0; i < ROUNDS; i++)); do grep -v '^#' "$HERE/round.scenario"; done
} >"$WORK/session.scenario"
cd "$WORK"
XDG_DATA_HOME=$WORK/data /usr/bin/time -f '%e %M' -o "$WORK/time" \
  "$BUILD/src/app/game/saltline" --seed 1 --scene Lobby_scene --script "$WORK/session.scenario" \
  >"$WORK/out" 2>"$WORK/err" || { cat "$WORK/err" >&2; echo "session: the script failed" >&2; exit 1; }
read -r wall kib <"$WORK/time"
grep -o 'script ran .*' "$WORK/out" | sed 's/^/session: /'
awk -v w="$wall" -v k="$kib" -v r="$ROUNDS" \
  'BEGIN { printf "session: %d rounds, %.0f s of wall time, peak resident memory %.1f MiB\n", r, w, k / 1024 }'
