#!/usr/bin/env bash
# The game signs in on a separate saltline-server given the address the server prints on
# start (its base address) and given the game script's full address; then `audit` without
# --db checks the server's default database.
# Usage: server_base_address.sh SALTLINE SALTLINE_SERVER WORK_DIR
set -euo pipefail
game=$1 server=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
export XDG_DATA_HOME="$work"
"$server" --listen 127.0.0.1:0 >"$work/server.out" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q "listening on" "$work/server.out" && break
  sleep 0.1
done
base=$(grep -o "listening on http://[0-9.:]*" "$work/server.out" | cut -d' ' -f3)
[[ -n "$base" ]] || { cat "$work/server.out"; echo "the server printed no address"; exit 1; }
grep -q "the game's address: $base/zof_server.php" "$work/server.out" ||
  { cat "$work/server.out"; echo "the server did not print the game's address"; exit 1; }
for address in "$base" "$base/" "$base/zof_server.php"; do
  if ! "$game" --headless --scene Lobby_scene --frames 30 --server "$address"; then
    echo "signing in with --server $address failed"
    exit 1
  fi
done
audit=$("$server" audit) || { echo "audit without --db failed: $audit"; exit 1; }
[[ "$audit" == "audit: 1 accounts,"* ]] || { echo "audit without --db: $audit"; exit 1; }
