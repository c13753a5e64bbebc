#!/usr/bin/env bash
# Measures saltline-server under wrk on this machine, in one run: nginx answering a fixed text
# (the yardstick), the read and write command mixes on SQLite and on PostgreSQL, and 1, 2, 4 ...
# servers on that PostgreSQL behind haproxy. PostgreSQL is a cluster of the run's own, started
# with fsync and synchronous_commit on (or SALTLINE_BENCH_PG_URL). Prints each run's requests/s,
# latency percentiles and CPU time per request, then the whole table in Markdown. Loopback only;
# every run is bounded by its duration. With --cores-per-instance K every process gets cores of
# its own (taskset): wrk, PostgreSQL, haproxy, and K for each instance (the single-server runs
# and nginx take the first instance's), so 1, 2, 4 instances compare as if on their own machines.
# --cores LIST (taskset's form, e.g. 10-14) is every core the run may use, default every core
# this shell may run on: the sets above are taken from it in order, and unpinned runs share it.
#   bench/server/run.sh [--duration S] [--threads N] [--connections N] [--server-threads N]
#                       [--pg-server-threads N] [--instances N] [--cores-per-instance K]
#                       [--wrk-cores N] [--pg-cores N] [--haproxy-cores N] [--cores LIST]
#                       [--scale-out-only]
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
DURATION=10
WRK_THREADS=4
CONNECTIONS=64
SERVER_THREADS=
PG_SERVER_THREADS=""
INSTANCES=4
CORES_PER_INSTANCE=0
WRK_CORES=2
PG_CORES=3
HAPROXY_CORES=2
SCALE_OUT_ONLY=0
CORES=""
while [ $# -gt 0 ]; do
  case "$1" in
    --duration) DURATION=$2; shift 2 ;;
    --threads) WRK_THREADS=$2; shift 2 ;;
    --connections) CONNECTIONS=$2; shift 2 ;;
    --server-threads) SERVER_THREADS=$2; shift 2 ;;
    --pg-server-threads) PG_SERVER_THREADS=$2; shift 2 ;;
    --instances) INSTANCES=$2; shift 2 ;;
    --cores-per-instance) CORES_PER_INSTANCE=$2; shift 2 ;;
    --wrk-cores) WRK_CORES=$2; shift 2 ;;
    --pg-cores) PG_CORES=$2; shift 2 ;;
    --haproxy-cores) HAPROXY_CORES=$2; shift 2 ;;
    --cores) CORES=$2; shift 2 ;;
    --scale-out-only) SCALE_OUT_ONLY=1; shift ;;
    -h|--help) sed -n 2,15p "$0"; exit 0 ;;
    *) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
# On PostgreSQL a write is handed to its lane and answered on its commit, but a read runs on the
# serving thread, which waits for the database during each statement: unpinned, one thread per
# connection keeps every connection's request in progress; on cores of its own an instance runs
# 8 per core, which served more reads per core than 4, 16 or 64 (each thread is a PostgreSQL
# backend, and PostgreSQL spent more per read the more backends took turns on its cores).
# (postgresql-read-lanes hands reads off as well, with one serving thread per core.)
PG_THREADS_SET=${PG_SERVER_THREADS:+1}
PG_SERVER_THREADS=${PG_SERVER_THREADS:-$CONNECTIONS}
# One player per connection.
PLAYERS=$CONNECTIONS
command -v wrk >/dev/null || { echo "wrk is not installed: run scripts/setup.sh" >&2; exit 1; }
command -v taskset >/dev/null || { echo "taskset is missing (util-linux)" >&2; exit 1; }

# CORE_LIST: the cores the run may use, one number each.
[ -n "$CORES" ] || CORES=$(taskset -pc $$ | awk -F': ' '{print $2}')
CORE_LIST=()
IFS=, read -ra core_ranges <<<"$CORES"
for range in "${core_ranges[@]}"; do
  [[ $range =~ ^([0-9]+)(-([0-9]+))?$ ]] || { echo "--cores $CORES: expected a list such as 10-14 or 2,4-6" >&2; exit 2; }
  for c in $(seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[3]:-${BASH_REMATCH[1]}}"); do CORE_LIST+=("$c"); done
done
SERVER_THREADS=${SERVER_THREADS:-${#CORE_LIST[@]}}

# Disjoint core sets of the list: WRK_SET, PG_SET, HAPROXY_SET and INSTANCE_SET[1..INSTANCES].
# Unpinned, every process shares the run's cores.
WRK_SET=$CORES PG_SET=$CORES HAPROXY_SET=""
INSTANCE_SET=()
PIN_WRK=(taskset -c "$CORES") PIN_PG=(taskset -c "$CORES") PIN_HAPROXY=(taskset -c "$CORES")
if [ "$CORES_PER_INSTANCE" -gt 0 ]; then
  # --instances 0 still gives the first instance's cores to nginx and the single-server runs.
  PINNED_INSTANCES=$((INSTANCES > 0 ? INSTANCES : 1))
  need=$((WRK_CORES + PG_CORES + HAPROXY_CORES + CORES_PER_INSTANCE * PINNED_INSTANCES))
  [ "$need" -le "${#CORE_LIST[@]}" ] || {
    echo "--cores-per-instance $CORES_PER_INSTANCE with $PINNED_INSTANCES instances needs $need cores (wrk $WRK_CORES," \
         "PostgreSQL $PG_CORES, haproxy $HAPROXY_CORES); --cores $CORES has ${#CORE_LIST[@]}" >&2; exit 2; }
  next_core=0
  # take_cores N: the next N cores of the list, as a taskset list.
  take_cores() {
    local ids=("${CORE_LIST[@]:next_core:$1}")
    TAKEN=$(IFS=,; echo "${ids[*]}")
    next_core=$((next_core + $1))
  }
  take_cores "$WRK_CORES"; WRK_SET=$TAKEN
  take_cores "$PG_CORES"; PG_SET=$TAKEN
  # --haproxy-cores 0: haproxy shares wrk's cores (the clients' side of the network).
  if [ "$HAPROXY_CORES" -gt 0 ]; then take_cores "$HAPROXY_CORES"; HAPROXY_SET=$TAKEN; else HAPROXY_SET=$WRK_SET; fi
  for i in $(seq "$PINNED_INSTANCES"); do take_cores "$CORES_PER_INSTANCE"; INSTANCE_SET[i]=$TAKEN; done
  PIN_WRK=(taskset -c "$WRK_SET") PIN_PG=(taskset -c "$PG_SET") PIN_HAPROXY=(taskset -c "$HAPROXY_SET")
  # One serving thread per core of the instance (SQLite, nginx); 8 on PostgreSQL.
  SERVER_THREADS=$CORES_PER_INSTANCE
  [ -n "$PG_THREADS_SET" ] || PG_SERVER_THREADS=$((8 * CORES_PER_INSTANCE))
fi
# One haproxy thread per core of its set.
haproxy_threads() { local r; IFS=, read -ra r <<<"$HAPROXY_SET"; echo "${#r[@]}"; }
# pinned_to INSTANCE: the taskset prefix of that instance's cores (the run's cores when unpinned).
pinned_to() { PINNED=(taskset -c "${INSTANCE_SET[$1]:-$CORES}"); }

BUILD=${SALTLINE_BENCH_BUILD:-$ROOT/build/server-bench}
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALTLINE_WINDOW=OFF >/dev/null
cmake --build "$BUILD" --target saltline-server -j"${SALTLINE_BUILD_JOBS:-8}" >/dev/null
SERVER=$BUILD/src/app/server/saltline-server

# Helpers shared with the other server benchmark scripts.
source "$ROOT/bench/server/lib.sh"
open_workspace saltline-bench

START_UPTIME=$(uptime)
echo "saltline-server benchmark $(date -u '+%Y-%m-%d %H:%M UTC'): wrk -t$WRK_THREADS -c$CONNECTIONS ${DURATION}s," \
     "$PLAYERS players, server threads $SERVER_THREADS (PostgreSQL: $PG_SERVER_THREADS), cores $CORES (${#CORE_LIST[@]})"
echo "load at the start: $START_UPTIME"
if [ "$CORES_PER_INSTANCE" -gt 0 ]; then
  echo "pinned (taskset): wrk $WRK_SET, PostgreSQL $PG_SET, haproxy $HAPROXY_SET, instances ${INSTANCE_SET[*]}" \
       "($CORES_PER_INSTANCE cores each; nginx and the single-server runs on ${INSTANCE_SET[1]})"
fi

if [ "$SCALE_OUT_ONLY" -eq 1 ]; then
  :
elif command -v nginx >/dev/null; then
  NGINX_PORT=$(free_port)
  mkdir -p "$WORK/nginx"
  sed -e "s|@DIR@|$WORK/nginx|g" -e "s|@PORT@|$NGINX_PORT|g" -e "s|@WORKERS@|$SERVER_THREADS|g" \
    "$ROOT/bench/server/nginx.conf.in" >"$WORK/nginx/nginx.conf"
  pinned_to 1
  "${PINNED[@]}" nginx -c "$WORK/nginx/nginx.conf" -p "$WORK/nginx" -g "daemon off;" 2>"$WORK/nginx/stderr" &
  NGINX_MASTER=$!
  PIDS+=("$NGINX_MASTER")
  sleep 0.5
  echo "0 none" >"$WORK/tokens"
  NGINX_WORKERS=$(pgrep -P "$NGINX_MASTER" | tr '\n' ' ')
  # shellcheck disable=SC2086
  run_wrk nginx-fixed-text "http://127.0.0.1:$NGINX_PORT" read $NGINX_WORKERS
  kill "$NGINX_MASTER"
else
  echo "nginx is not installed: no yardstick (scripts/setup.sh installs nginx-light)"
fi

if [ "$SCALE_OUT_ONLY" -eq 0 ]; then
  launch_server "sqlite:$WORK/bench.db" "$SERVER_THREADS"
  sign_in_players "$SERVER_URL"
  run_wrk sqlite-read "$SERVER_URL" read "$SERVER_PID"
  run_wrk sqlite-write "$SERVER_URL" write "$SERVER_PID"
  kill "$SERVER_PID"; wait "$SERVER_PID" 2>/dev/null || true
fi

PG_URL=${SALTLINE_BENCH_PG_URL:-}
if [ -n "$PG_URL" ]; then
  echo "PostgreSQL: $PG_URL (SALTLINE_BENCH_PG_URL; check that it runs with fsync and synchronous_commit on)"
elif ! start_pg; then
  echo "PostgreSQL is not installed: no PostgreSQL runs (scripts/setup.sh installs it)"
  PG_URL=""
fi

if [ -n "$PG_URL" ] && [ "$SCALE_OUT_ONLY" -eq 0 ]; then
  launch_server "$PG_URL" "$PG_SERVER_THREADS"
  sign_in_players "$SERVER_URL"
  run_wrk postgresql-read "$SERVER_URL" read "$SERVER_PID"
  run_wrk postgresql-write "$SERVER_URL" write "$SERVER_PID"
  kill "$SERVER_PID"; wait "$SERVER_PID" 2>/dev/null || true
  # The same reads handed to read lanes (one per connection), one serving thread per core.
  PLAIN_ARGS=("${SERVER_ARGS[@]}")
  SERVER_ARGS+=(--db-read-lanes "$CONNECTIONS")
  launch_server "$PG_URL" "$SERVER_THREADS"
  SERVER_ARGS=("${PLAIN_ARGS[@]}")
  sign_in_players "$SERVER_URL"
  run_wrk postgresql-read-lanes "$SERVER_URL" read "$SERVER_PID"
  kill "$SERVER_PID"; wait "$SERVER_PID" 2>/dev/null || true
fi

if [ -n "$PG_URL" ] && [ "$INSTANCES" -gt 0 ]; then
  command -v haproxy >/dev/null || { echo "haproxy is not installed: run scripts/setup.sh" >&2; exit 1; }
  count=1
  while [ "$count" -le "$INSTANCES" ]; do
    servers="" pids=()
    for i in $(seq "$count"); do
      # Each instance as on a machine of its own: the same threads as one alone.
      launch_server "$PG_URL" "$PG_SERVER_THREADS" "$i"
      servers+="  server s$i ${SERVER_URL#http://} maxconn 256"$'\n'
      pids+=("$SERVER_PID")
    done
    HAPROXY_PORT=$(free_port)
    awk -v servers="$servers" '{ gsub("@SERVERS@", servers); print }' "$ROOT/bench/server/haproxy.cfg.in" |
      sed -e "s|@PORT@|$HAPROXY_PORT|" -e "s|@COUNT@|$count|" \
        -e "s|@THREADS@|$([ "$CORES_PER_INSTANCE" -gt 0 ] && echo "$(haproxy_threads)" || echo "$WRK_THREADS")|" >"$WORK/haproxy.cfg"
    "${PIN_HAPROXY[@]}" haproxy -f "$WORK/haproxy.cfg" -db >"$WORK/haproxy.log" 2>&1 &
    HAPROXY_PID=$!
    PIDS+=("$HAPROXY_PID")
    for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$HAPROXY_PORT/" && break; sleep 0.1; done
    sign_in_players "http://127.0.0.1:$HAPROXY_PORT"
    # Server CPU only (haproxy's own time is not counted).
    run_wrk "pg-x$count-read" "http://127.0.0.1:$HAPROXY_PORT" read "${pids[@]}"
    run_wrk "pg-x$count-write" "http://127.0.0.1:$HAPROXY_PORT" write "${pids[@]}"
    kill "$HAPROXY_PID" "${pids[@]}"; wait "$HAPROXY_PID" "${pids[@]}" 2>/dev/null || true
    count=$((count * 2))
  done
fi

echo "load at the end: $(uptime)"
echo
echo "| Run | Requests/s | p50 | p99 | server CPU µs / request | PostgreSQL CPU µs / request | vs nginx rate |"
echo "|---|---|---|---|---|---|---|"
awk 'function commas(x,   s, out) { s = sprintf("%.0f", x); out = ""
                               while (length(s) > 3) { out = "," substr(s, length(s) - 2) out; s = substr(s, 1, length(s) - 3) }
                               return s out }
     NR==FNR { if ($1=="nginx-fixed-text") n=$2; next }
     { printf "| %s | %s | %s | %s | %s | %s | %s |\n", $1, commas($2), $3, $4, $5, $6,
              (n > 0 ? sprintf("%.2f", $2 / n) : "-") }' "$WORK/results" "$WORK/results"
# Scale-out: each pg-xN rate over pg-x1's, per mix.
if grep -q '^pg-x1-' "$WORK/results"; then
  echo
  awk '$1 ~ /^pg-x[0-9]+-(read|write)$/ { split($1, p, "-"); n = substr(p[2], 2); mix = p[3]; rate[n, mix] = $2; seen[n] = 1 }
       END { for (n in seen) if (n != 1)
               printf "scale-out: %s instances serve %.2f x one on the read mix, %.2f x on the write mix\n", n,
                      rate[n, "read"] / rate[1, "read"], rate[n, "write"] / rate[1, "write"] }' "$WORK/results" | sort -t: -k1,1
fi
