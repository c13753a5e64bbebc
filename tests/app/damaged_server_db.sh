#!/usr/bin/env bash
# A damaged server.db (not an SQLite database) is set aside and the game starts afresh, saying
# so on the title, instead of failing with "file is not a database".
# Usage: damaged_server_db.sh SALTLINE SCRIPT WORK_DIR
set -euo pipefail
game=$1 script=$2 work=$3
rm -rf "$work" && mkdir -p "$work/saltline"
export XDG_DATA_HOME="$work"
printf 'this is no database, it was cut short by a full disk\n' >"$work/saltline/server.db"
"$game" --headless --seed 1 --script "$script"
[[ -f "$work/saltline/server.db.corrupt" ]] || { echo "the damaged file was not set aside"; exit 1; }
grep -q "full disk" "$work/saltline/server.db.corrupt" || { echo "the set-aside file lost its bytes"; exit 1; }
