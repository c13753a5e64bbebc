#!/usr/bin/env bash
# Other players' writes while junk session tokens flood one player's writes: the write mix of
# every player on a durable PostgreSQL of the run's own, alone, then beside 16 connections
# posting writes for player 1 with a wrong token (each answered 401). Prints both runs and the
# flood's rate; load average at the start and the end.
#   bench/server/junk_flood.sh [--duration S] [--server BINARY]
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
DURATION=8
WRK_THREADS=4
CONNECTIONS=48
SERVER=""
while [ $# -gt 0 ]; do
  case "$1" in
    --duration) DURATION=$2; shift 2 ;;
    --server) SERVER=$2; shift 2 ;;
    -h|--help) sed -n 2,6p "$0"; exit 0 ;;
    *) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
PLAYERS=$CONNECTIONS
command -v wrk >/dev/null || { echo "wrk is not installed: run scripts/setup.sh" >&2; exit 1; }
if [ -z "$SERVER" ]; then
  cmake --preset default >/dev/null && cmake --build --preset default --target saltline-server >/dev/null
  SERVER=$ROOT/build/default/src/app/server/saltline-server
fi

# Nothing is pinned to cores here.
PIN_WRK=() PIN_PG=()
pinned_to() { PINNED=(); }
source "$ROOT/bench/server/lib.sh"
open_workspace saltline-junk
SERVER_ARGS=(--log-level error --chat-lines-per-minute 1000000000 --signups-per-address-hour 1000000)

echo "junk-token flood $(date -u '+%Y-%m-%d %H:%M UTC'): $SERVER"
echo "load at the start: $(uptime)"
start_pg
launch_server "$PG_URL" $((CONNECTIONS + 16))
sign_in_players "$SERVER_URL"
victim=$(head -1 "$WORK/tokens" | cut -d' ' -f1)
cat >"$WORK/junk.lua" <<LUA
local body = "--j\r\nContent-Disposition: form-data; name=\"command\"\r\n\r\n3\r\n" ..
  "--j\r\nContent-Disposition: form-data; name=\"version\"\r\n\r\nzof225\r\n" ..
  "--j\r\nContent-Disposition: form-data; name=\"no\"\r\n\r\n$victim\r\n" ..
  "--j\r\nContent-Disposition: form-data; name=\"rod\"\r\n\r\n0\r\n" ..
  "--j\r\nContent-Disposition: form-data; name=\"waterlevel\"\r\n\r\n5\r\n" ..
  "--j\r\nContent-Disposition: form-data; name=\"float\"\r\n\r\n3\r\n" ..
  "--j\r\nContent-Disposition: form-data; name=\"weight\"\r\n\r\n2\r\n" ..
  "--j\r\nContent-Disposition: form-data; name=\"hook\"\r\n\r\n0\r\n--j--\r\n"
wrk.method = "POST"
wrk.body = body
wrk.headers["Content-Type"] = "multipart/form-data; boundary=j"
wrk.headers["Authorization"] = "Bearer junk"
LUA
run_wrk alone "$SERVER_URL" write "$SERVER_PID"
wrk -t2 -c16 -d"$((DURATION + 2))s" -s "$WORK/junk.lua" "$SERVER_URL/zof_server.php" >"$WORK/junk.txt" 2>&1 &
JUNK=$!
PIDS+=("$JUNK")
sleep 1
run_wrk with-junk-flood "$SERVER_URL" write "$SERVER_PID"
wait "$JUNK" || true
echo "junk flood: $(awk '/Requests\/sec/ {print $2}' "$WORK/junk.txt") requests/s (all 401)"
echo "load at the end: $(uptime)"
