#!/usr/bin/env bash
# Runs a command with SALTLINE_BENCH_PG_URL naming a durable PostgreSQL cluster of its own
# (fsync and synchronous_commit on, as bench/server/run.sh starts), removed when the command ends;
# an outside cluster already named by SALTLINE_BENCH_PG_URL is used as it is. The cluster runs on
# the cores of --cores LIST (taskset's form), default every core this shell may run on.
#   bench/server/with_pg.sh [--cores LIST] COMMAND [ARGS...]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
CORES=""
case "${1:-}" in
  -h|--help) sed -n 2,6p "$0"; exit 0 ;;
  --cores) CORES=$2; shift 2 ;;
esac
[ $# -gt 0 ] || { echo "with_pg.sh: no command to run (see --help)" >&2; exit 2; }
if [ -n "${SALTLINE_BENCH_PG_URL:-}" ]; then exec "$@"; fi
source "$ROOT/bench/server/lib.sh"
open_workspace saltline-with-pg
PIN_PG=()
[ -z "$CORES" ] || PIN_PG=(taskset -c "$CORES")
start_pg >&2 || { echo "with_pg.sh: PostgreSQL is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
SALTLINE_BENCH_PG_URL=$PG_URL "$@"
