#!/usr/bin/env bash
# Measures saltline-server under wrk on this machine: read and write command mixes on SQLite
# (and PostgreSQL when SALTLINE_BENCH_PG_URL is set), and nginx answering a fixed text in the
# same run as the yardstick. Prints requests/s, latency percentiles and server CPU time per
# request. Loopback only; every run is bounded by its duration. With --instances N (and
# SALTLINE_BENCH_PG_URL) it also runs 1, 2, 4 ... up to N servers on that PostgreSQL behind
# haproxy, each with --server-threads divided among them, and prints their rates side by side.
#   bench/server/run.sh [--duration SECONDS] [--threads N] [--connections N] [--instances N]
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
DURATION=10
WRK_THREADS=4
CONNECTIONS=64
SERVER_THREADS=$(nproc)
INSTANCES=0
while [ $# -gt 0 ]; do
  case "$1" in
    --duration) DURATION=$2; shift 2 ;;
    --threads) WRK_THREADS=$2; shift 2 ;;
    --connections) CONNECTIONS=$2; shift 2 ;;
    --server-threads) SERVER_THREADS=$2; shift 2 ;;
    --instances) INSTANCES=$2; shift 2 ;;
    -h|--help) sed -n 2,9p "$0"; exit 0 ;;
    *) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
command -v wrk >/dev/null || { echo "wrk is not installed: run scripts/setup.sh" >&2; exit 1; }

BUILD=${SALTLINE_BENCH_BUILD:-$ROOT/build/server-bench}
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALTLINE_WINDOW=OFF >/dev/null
cmake --build "$BUILD" --target saltline-server -j"${SALTLINE_BUILD_JOBS:-8}" >/dev/null
SERVER=$BUILD/src/app/server/saltline-server

WORK=$(mktemp -d "${TMPDIR:-/tmp}/saltline-bench.XXXXXX")
PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$WORK"; }
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
# CPU time (user + system, clock ticks) of a process and its threads.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
TICK_US=$((1000000 / $(getconf CLK_TCK)))

# run_wrk NAME URL MIX PIDS... : one wrk run, prints a result line.
run_wrk() {
  local name=$1 url=$2 mix=$3; shift 3
  local before=0 after=0 p
  for p in "$@"; do before=$((before + $(cpu_ticks "$p"))); done
  wrk -t"$WRK_THREADS" -c"$CONNECTIONS" -d"${DURATION}s" --latency -s "$ROOT/bench/server/form.lua" \
    "$url/zof_server.php" -- "$mix" "$WORK/tokens" >"$WORK/$name.txt" 2>&1
  for p in "$@"; do after=$((after + $(cpu_ticks "$p"))); done
  local rps requests non2xx p50 p99
  rps=$(awk '/Requests\/sec/ {print $2}' "$WORK/$name.txt")
  requests=$(awk '/requests in/ {print $1}' "$WORK/$name.txt")
  non2xx=$(awk '/Non-2xx/ {print $5}' "$WORK/$name.txt")
  p50=$(awk '$1=="50%" {print $2}' "$WORK/$name.txt")
  p99=$(awk '$1=="99%" {print $2}' "$WORK/$name.txt")
  local cpu_us=$(( (after - before) * TICK_US ))
  local per=$(awk -v c="$cpu_us" -v r="$requests" 'BEGIN { printf "%.1f", (r > 0 ? c / r : 0) }')
  printf "%-22s %12s req/s   p50 %-9s p99 %-9s cpu/req %6s us   non-2xx %s\n" "$name" "$rps" "$p50" "$p99" "$per" "${non2xx:-0}"
  echo "$name $rps $per" >>"$WORK/results"
}

# The write mix posts chat lines far faster than a player may: lift that limit here.
SERVER_ARGS=(--log-level warn --chat-lines-per-minute 1000000000)

# launch_server DB THREADS: starts one server, sets SERVER_PID and SERVER_URL.
launch_server() {
  local db=$1 threads=$2 port
  port=$(free_port)
  "$SERVER" --listen "127.0.0.1:$port" --db "$db" --threads "$threads" "${SERVER_ARGS[@]}" \
    >"$WORK/server-$port.out" 2>"$WORK/server-$port.err" &
  SERVER_PID=$!
  PIDS+=("$SERVER_PID")
  for _ in $(seq 100); do grep -q listening "$WORK/server-$port.out" 2>/dev/null && break; sleep 0.1; done
  SERVER_URL="http://127.0.0.1:$port"
}

# sign_in_players URL: 16 players and their session tokens for the mixes.
sign_in_players() {
  : >"$WORK/tokens"
  for i in $(seq 16); do
    reply=$(curl -s -F command=1 -F "gpgs_id=bench-$i" -F gpgs_nickname=Bench -F lang_code=10 -F version=zof225 \
      "$1/zof_server.php")
    echo "$(echo "$reply" | cut -d: -f1) $(echo "$reply" | cut -d: -f21)" >>"$WORK/tokens"
  done
}

start_server() {
  launch_server "$1" "$SERVER_THREADS"
  sign_in_players "$SERVER_URL"
}

echo "saltline-server benchmark: wrk -t$WRK_THREADS -c$CONNECTIONS ${DURATION}s, server threads $SERVER_THREADS, $(nproc) cores"

if command -v nginx >/dev/null; then
  NGINX_PORT=$(free_port)
  mkdir -p "$WORK/nginx"
  sed -e "s|@DIR@|$WORK/nginx|g" -e "s|@PORT@|$NGINX_PORT|g" -e "s|@WORKERS@|$SERVER_THREADS|g" \
    "$ROOT/bench/server/nginx.conf.in" >"$WORK/nginx/nginx.conf"
  nginx -c "$WORK/nginx/nginx.conf" -p "$WORK/nginx" -g "daemon off;" 2>"$WORK/nginx/stderr" &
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

start_server "sqlite:$WORK/bench.db"
run_wrk sqlite-read "$SERVER_URL" read "$SERVER_PID"
run_wrk sqlite-write "$SERVER_URL" write "$SERVER_PID"
kill "$SERVER_PID"; wait "$SERVER_PID" 2>/dev/null || true

if [ -n "${SALTLINE_BENCH_PG_URL:-}" ]; then
  start_server "$SALTLINE_BENCH_PG_URL"
  run_wrk postgresql-read "$SERVER_URL" read "$SERVER_PID"
  run_wrk postgresql-write "$SERVER_URL" write "$SERVER_PID"
  kill "$SERVER_PID"; wait "$SERVER_PID" 2>/dev/null || true
fi

if [ "$INSTANCES" -gt 0 ]; then
  [ -n "${SALTLINE_BENCH_PG_URL:-}" ] || { echo "--instances needs SALTLINE_BENCH_PG_URL" >&2; exit 1; }
  command -v haproxy >/dev/null || { echo "haproxy is not installed: run scripts/setup.sh" >&2; exit 1; }
  count=1
  while [ "$count" -le "$INSTANCES" ]; do
    servers="" pids=()
    for i in $(seq "$count"); do
      launch_server "$SALTLINE_BENCH_PG_URL" $(( (SERVER_THREADS + count - 1) / count ))
      servers+="  server s$i ${SERVER_URL#http://} maxconn 256"$'\n'
      pids+=("$SERVER_PID")
    done
    HAPROXY_PORT=$(free_port)
    awk -v servers="$servers" '{ gsub("@SERVERS@", servers); print }' "$ROOT/bench/server/haproxy.cfg.in" |
      sed -e "s|@PORT@|$HAPROXY_PORT|" -e "s|@COUNT@|$count|" -e "s|@THREADS@|$WRK_THREADS|" >"$WORK/haproxy.cfg"
    haproxy -f "$WORK/haproxy.cfg" -db >"$WORK/haproxy.log" 2>&1 &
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

if grep -q '^nginx-fixed-text' "$WORK/results"; then
  awk 'NR==FNR && $1=="nginx-fixed-text" {n_rps=$2; n_cpu=$3; next}
       NR!=FNR && $1!="nginx-fixed-text" {printf "%-22s %.2f of nginx'"'"'s rate, %.2f x its CPU per request\n", $1, $2/n_rps, (n_cpu>0?$3/n_cpu:0)}' \
    "$WORK/results" "$WORK/results"
fi
