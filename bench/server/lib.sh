# Helpers of the server benchmark scripts: the run's folder and its cleanup (open_workspace, called
# first), then, once SERVER and PLAYERS are set (and CORE_LIST, the run's cores), free ports, CPU
# time of processes, one wrk run, a server, signed-in players, and a durable PostgreSQL cluster of
# the run's own.

# open_workspace PREFIX: the run's scratch folder (WORK) and the cleanup at exit of the processes
# in PIDS and of the run's own PostgreSQL cluster.
open_workspace() {
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  PIDS=()
  [ -n "${CORE_LIST+set}" ] || CORE_LIST=()
  PG_DIR=""
  PG_BIN=""
  AS_PG=()
  trap cleanup EXIT
}
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -n "$PG_DIR" ]; then
    "${AS_PG[@]}" "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$PG_DIR"
  fi
  rm -rf "$WORK"
}
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
# CPU time (user + system, clock ticks) of processes and their threads.
cpu_ticks() {
  local total=0 p
  for p in "$@"; do [ -r "/proc/$p/stat" ] && total=$((total + $(awk '{print $14 + $15}' "/proc/$p/stat"))); done
  echo "$total"
}
TICK_US=$((1000000 / $(getconf CLK_TCK)))
PG_MASTER=""
# The backends of the run's own PostgreSQL (none for an outside one).
pg_backends() { [ -n "$PG_MASTER" ] && pgrep -P "$PG_MASTER" | tr '\n' ' ' || true; }

# The busy and idle ticks of each core in CORE_LIST, one "core busy idle" line each.
core_ticks() {
  local c
  for c in "${CORE_LIST[@]}"; do awk -v c="cpu$c" '$1 == c { print c, $2 + $3 + $4 + $7 + $8, $5 + $6 }' /proc/stat; done
}
# busy_shares BEFORE AFTER: "cpu10 88% cpu11 56% ...", each core's busy share between the two.
busy_shares() {
  paste -d' ' <(echo "$1") <(echo "$2") |
    awk '{ b = $5 - $2; i = $6 - $3; printf "%s%s %.0f%%", (NR > 1 ? " " : ""), $1, (b + i > 0 ? 100 * b / (b + i) : 0) }'
}

# run_wrk NAME URL MIX PIDS... : one wrk run, prints a result line and how busy each core of
# the run was (the whole machine's work on it, not only the run's).
run_wrk() {
  local name=$1 url=$2 mix=$3; shift 3
  local backends before after pg_before pg_after
  backends=$(pg_backends)
  before=$(cpu_ticks "$@")
  # shellcheck disable=SC2086
  pg_before=$(cpu_ticks $backends)
  local cores_before cores_after
  cores_before=$(core_ticks)
  "${PIN_WRK[@]}" wrk -t"$WRK_THREADS" -c"$CONNECTIONS" -d"${DURATION}s" --latency -s "$ROOT/bench/server/form.lua" \
    "$url/zof_server.php" -- "$mix" "$WORK/tokens" >"$WORK/$name.txt" 2>&1
  after=$(cpu_ticks "$@")
  cores_after=$(core_ticks)
  # shellcheck disable=SC2086
  pg_after=$(cpu_ticks $backends)
  local rps requests non2xx p50 p99
  rps=$(awk '/Requests\/sec/ {print $2}' "$WORK/$name.txt")
  requests=$(awk '/requests in/ {print $1}' "$WORK/$name.txt")
  non2xx=$(awk '/Non-2xx/ {print $5}' "$WORK/$name.txt")
  p50=$(awk '$1=="50%" {print $2}' "$WORK/$name.txt")
  p99=$(awk '$1=="99%" {print $2}' "$WORK/$name.txt")
  local per pg_per="-"
  per=$(awk -v c=$(((after - before) * TICK_US)) -v r="$requests" 'BEGIN { printf "%.1f", (r > 0 ? c / r : 0) }')
  if [ -n "$backends" ] && [ "$mix" != none ]; then
    pg_per=$(awk -v c=$(((pg_after - pg_before) * TICK_US)) -v r="$requests" 'BEGIN { printf "%.1f", (r > 0 ? c / r : 0) }')
  fi
  printf "%-18s %12s req/s   p50 %-9s p99 %-9s cpu/req %6s us (PostgreSQL %s)   non-2xx %s\n" \
    "$name" "$rps" "$p50" "$p99" "$per" "$pg_per" "${non2xx:-0}"
  [ "${#CORE_LIST[@]}" -eq 0 ] || echo "  cores busy: $(busy_shares "$cores_before" "$cores_after")"
  echo "$name $rps $p50 $p99 $per $pg_per ${non2xx:-0}" >>"$WORK/results"
}

# The write mix posts chat lines and signs players in far faster than a player may: lift those
# limits here.
SERVER_ARGS=(--log-level warn --chat-lines-per-minute 1000000000 --signups-per-address-hour 1000000)

# launch_server DB THREADS [INSTANCE]: starts one server (on that instance's cores, default the
# first's), sets SERVER_PID and SERVER_URL.
launch_server() {
  local db=$1 threads=$2 port
  pinned_to "${3:-1}"
  port=$(free_port)
  "${PINNED[@]}" "$SERVER" --listen "127.0.0.1:$port" --db "$db" --threads "$threads" "${SERVER_ARGS[@]}" \
    >"$WORK/server-$port.out" 2>"$WORK/server-$port.err" &
  SERVER_PID=$!
  PIDS+=("$SERVER_PID")
  for _ in $(seq 100); do grep -q listening "$WORK/server-$port.out" 2>/dev/null && break; sleep 0.1; done
  grep -q listening "$WORK/server-$port.out" || { cat "$WORK/server-$port.err" >&2; exit 1; }
  SERVER_URL="http://127.0.0.1:$port"
}

# sign_in_players URL: the players and their session tokens for the mixes.
sign_in_players() {
  : >"$WORK/tokens"
  for i in $(seq "$PLAYERS"); do
    reply=$(curl -s -F command=1 -F "gpgs_id=bench-$i" -F gpgs_nickname=Bench -F lang_code=10 -F version=zof225 \
      "$1/zof_server.php")
    echo "$(echo "$reply" | cut -d: -f1) $(echo "$reply" | cut -d: -f21)" >>"$WORK/tokens"
  done
}

# start_pg: the run's own cluster, durable as in production: every commit flushed before it is
# acknowledged. Sets PG_URL.
start_pg() {
  PG_BIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
  [ -n "$PG_BIN" ] && [ -x "$PG_BIN/initdb" ] || return 1
  PG_DIR=$(mktemp -d "${TMPDIR:-/tmp}/saltline-bench-pg.XXXXXX")
  if [ "$(id -u)" -eq 0 ]; then AS_PG=(runuser -u postgres --); chown postgres:postgres "$PG_DIR"; fi
  "${AS_PG[@]}" "$PG_BIN/initdb" -D "$PG_DIR/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 \
    >"$WORK/initdb.log" 2>&1 || { cat "$WORK/initdb.log" >&2; return 1; }
  local port
  port=$(free_port)
  "${PIN_PG[@]}" "${AS_PG[@]}" "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/server.log" -w -t 60 \
    -o "-c listen_addresses='' -p $port -k $PG_DIR -c max_connections=500 -c shared_buffers=512MB \
        -c fsync=on -c synchronous_commit=on -c full_page_writes=on -c wal_sync_method=fdatasync" \
    start >/dev/null || { cat "$PG_DIR/server.log" >&2; return 1; }
  PG_MASTER=$(head -1 "$PG_DIR/data/postmaster.pid")
  PG_URL="postgresql://postgres@/postgres?host=$PG_DIR&port=$port"
  local device
  device=$(df --output=source "$PG_DIR" | tail -1)
  echo "PostgreSQL $("$PG_BIN/postgres" --version | awk '{print $3}'): own cluster on $device" \
       "($(df --output=fstype "$PG_DIR" | tail -1)), Unix socket, fsync=on, synchronous_commit=on, wal_sync_method=fdatasync"
  # What one flushed 8 KiB write costs on that disk.
  local synced
  synced=$(dd if=/dev/zero of="$PG_DIR/probe" bs=8k count=2000 oflag=dsync 2>&1 | awk '/copied/ {print $(NF-3)}')
  rm -f "$PG_DIR/probe"
  awk -v s="$synced" 'BEGIN { if (s > 0) printf "  flushed 8 KiB writes on that disk: %.0f us each\n", s * 1e6 / 2000 }'
}
