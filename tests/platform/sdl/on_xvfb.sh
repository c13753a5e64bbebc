#!/usr/bin/env bash
# Runs a program on a private Xvfb screen of the given size: Xvfb picks a free display itself
# (-displayfd), so parallel runs and other X servers on the machine do not collide.
# Usage: on_xvfb.sh WIDTHxHEIGHT PROGRAM [ARGS...]
set -euo pipefail
size=$1
shift
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "on_xvfb.sh: Xvfb did not start:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  sleep 0.1
done
[ -s "$work/display" ] || { echo "on_xvfb.sh: Xvfb gave no display in 20 s" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")" "$@"
