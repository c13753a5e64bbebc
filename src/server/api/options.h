// Settings of one game server: where it listens, its database, TLS, logging, threads, where
// its tables are, and (for tests and the embedded server) the clock.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/resources.h"
#include "server/api/dispatch.h"

namespace server::api {

enum class LogLevel { debug, info, warn, error };
// "debug", "info", "warn" or "error"; throws std::invalid_argument otherwise.
LogLevel parse_log_level(std::string_view text);

struct ServerOptions {
  std::string listen = "127.0.0.1:8080";  // HOST:PORT, port 0 = any free port
  std::string db;                         // sqlite:PATH or postgresql://...; "" = default_db_url()
  std::string tls_cert, tls_key;          // both set = HTTPS
  LogLevel log_level = LogLevel::info;
  int threads = 0;                                 // 0 = one per core
  int max_connections = 0;                         // 0 = as many as the open-file limit leaves room for
  std::chrono::milliseconds write_timeout{30000};  // a reply unread this long closes its connection
  std::vector<std::filesystem::path> asset_roots;  // empty = the environment's asset folders
  // The game's resources, for the embedded server: the tables are then read once for both.
  std::optional<base::Resources> resources;                // set = used instead of asset_roots
  Clock clock;                                             // empty = the system clock
  core::Limits limits;                                     // abuse limits
  int db_write_lanes = store::StoreOptions{}.write_lanes;  // PostgreSQL group-commit lanes
  // PostgreSQL: connections that run the reads the serving threads hand off; 0 = the serving
  // threads run reads themselves and wait for the database during each statement (cheaper
  // while the hand-off's two thread wake-ups cost more than the wait; docs/server-bench.md).
  int db_read_lanes = 0;
  // PostgreSQL: the longest a statement may run and (with a second's slack) any answer may
  // take before the connection is replaced and the request answered 500.
  std::chrono::milliseconds db_timeout{10000};
  // A stop waits this long for the requests in flight; threads still stuck then are left.
  std::chrono::milliseconds stop_grace{10000};
  // Peers (load balancers) whose X-Forwarded-For names the client; its last address counts.
  std::vector<std::string> trusted_proxies;
  // HOST:PORT of the admin listener (metrics, health, console); "" = none. A host other than
  // the loopback needs admin_allow_remote.
  std::string admin_listen;
  bool admin_allow_remote = false;
  // The admin console's password as hash_admin_password makes it; "" = the console is off.
  std::string admin_password_hash;
  std::chrono::seconds admin_session_idle{30 * 60};  // a console session unused this long ends
  // The browser build's folder (scripts/web.sh writes build/web), served at "/" beside the
  // game's endpoint; unset = only the endpoint.
  std::optional<std::filesystem::path> web_dir;
  // Trips draw their seeds from a fixed sequence from this start instead of the secure source:
  // the embedded server of a game run with --seed, so a scripted trip plays the same each run.
  std::optional<std::uint64_t> trip_seeds_from;
};

// sqlite:$XDG_DATA_HOME/saltline-server/server.db (or ~/.local/share/...).
std::string default_db_url();

}  // namespace server::api
