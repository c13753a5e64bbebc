# Services the test suites need, started on 127.0.0.1 only. Sourced by scripts/test.sh.

# PostgreSQL for the server suites: a throwaway cluster under /tmp owned by the postgres user,
# listening on 127.0.0.1 only (trust auth, nothing else can reach it). Reuses a running one.
# Exports SALTLINE_TEST_PG_URL.
start_test_postgres() {
  local bin
  bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
  if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "services: PostgreSQL is not installed (scripts/setup.sh installs it)" >&2
    return 1
  fi
  local port="${SALTLINE_TEST_PG_PORT:-55432}"
  local dir="${TMPDIR:-/tmp}/saltline-test-pg-$port"
  local as=()
  if [ "$(id -u)" -eq 0 ]; then as=(runuser -u postgres --); fi
  if ! "${as[@]}" "$bin/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
    if [ ! -f "$dir/data/PG_VERSION" ]; then
      rm -rf "$dir"
      mkdir -p "$dir"
      [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
      "${as[@]}" "$bin/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
        { echo "services: initdb failed, see $dir/initdb.log" >&2; return 1; }
    fi
    "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses=127.0.0.1 -p $port -k $dir -c max_connections=400 -c fsync=off -c shared_buffers=128MB" \
      start >/dev/null ||
      { echo "services: PostgreSQL did not start, see $dir/server.log" >&2; return 1; }
  fi
  export SALTLINE_TEST_PG_URL="postgresql://postgres@127.0.0.1:$port/postgres"
}

# Stops the PostgreSQL that start_test_postgres started on this port, if it runs.
stop_test_postgres() {
  local bin
  bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
  [ -n "$bin" ] || return 0
  local dir="${TMPDIR:-/tmp}/saltline-test-pg-${SALTLINE_TEST_PG_PORT:-55432}"
  local as=()
  if [ "$(id -u)" -eq 0 ]; then as=(runuser -u postgres --); fi
  if "${as[@]}" "$bin/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
    "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
  fi
}

# Tells what the tests leave running and how to stop it.
describe_test_services() {
  local port="${SALTLINE_TEST_PG_PORT:-55432}"
  echo "The tests' PostgreSQL is left running on 127.0.0.1:$port (data in ${TMPDIR:-/tmp}/saltline-test-pg-$port)"
  echo "so the next run starts faster. Stop it with: bash scripts/stop_test_services.sh"
}

stop_test_services() {
  stop_test_postgres
}

# Starts every service the tests use; each starter is idempotent.
start_test_services() {
  start_test_postgres
}
