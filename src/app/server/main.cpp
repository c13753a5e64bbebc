// saltline-server: the game server program. Serves until SIGTERM or SIGINT (finishing the
// requests in flight); `saltline-server audit --db URL` checks every balance against its ledger;
// `saltline-server admin ...` is the operators' console.
#include <pthread.h>
#include <CLI/CLI.hpp>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/server/admin_cli.h"
#include "server/api/server.h"
#include "server/core/audit.h"
#include "server/store/store.h"

namespace {

// Parses one command line that leads to a ledger audit, the operators' console or the running
// server. main registers the options of all three before the single parse, then lets audit and
// admin return early, so only the server path converts settings and touches signals. That path
// blocks the stop signals, starts the server, sleeps until one arrives, then drains, waits if
// asked to, and stops. The audit prints each mismatch and then a summary, and exits 1 on a
// mismatch or a missing SQLite file. Exceptions from any of the three end in main's handler with
// status 1.
int run_audit(const std::string& db_url) {
  // An audit reads what is there: a missing SQLite file is an error, never a new database.
  if (db_url.rfind("sqlite:", 0) == 0 && !std::filesystem::exists(db_url.substr(7))) {
    std::cerr << "saltline-server audit: no database at " << db_url.substr(7)
              << "; give the path of the server's SQLite file" << std::endl;
    return 1;
  }
  auto database = server::store::open_database(db_url);
  auto connection = database->connect();
  const server::core::AuditResult result = server::core::audit_ledger(*connection);
  for (const std::string& problem : result.problems) std::cout << "MISMATCH " << problem << "\n";
  std::cout << "audit: " << result.accounts << " accounts, " << result.ledger_rows << " ledger rows, "
            << (result.clean() ? "every balance equals its ledger"
                               : std::to_string(result.problems.size()) + " mismatches")
            << std::endl;
  return result.clean() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "saltline-server: the Saltline game server (POST /zof_server.php, multipart forms, plain-text "
      "replies)"};
  // The two strings are joined by the compiler, so SALTLINE_VERSION must be defined as a string
  // literal.
  app.set_version_flag("--version", "saltline-server " SALTLINE_VERSION);
  // The default file name is empty, so no file is read unless --config is given. A value on the
  // command line wins over the same key in the file.
  app.set_config("--config", "", "Read settings from an INI/TOML file (keys as the long option names)");
  // The options below write straight into these fields, and a field whose option isn't given keeps
  // its default from ServerOptions.
  server::api::ServerOptions options;
  std::string log_level = "info";
  // capture_default_str copies the variable's value into the help text at this moment, so each
  // bound variable must already hold its default when its option is added.
  app.add_option("--listen", options.listen, "HOST:PORT to listen on")
      ->envname("SALTLINE_SERVER_LISTEN")
      ->capture_default_str();
  app.add_option("--db", options.db,
                 "Database: sqlite:PATH or postgresql://USER@HOST:PORT/DB (default: SQLite in "
                 "$XDG_DATA_HOME/saltline-server)")
      ->envname("SALTLINE_SERVER_DB");
  app.add_option("--tls-cert", options.tls_cert, "PEM certificate chain; with --tls-key serves HTTPS")
      ->envname("SALTLINE_SERVER_TLS_CERT");
  app.add_option("--tls-key", options.tls_key, "PEM private key")->envname("SALTLINE_SERVER_TLS_KEY");
  app.add_option("--log-level", log_level, "debug, info (with the access log), warn or error")
      ->envname("SALTLINE_SERVER_LOG_LEVEL")
      ->capture_default_str();
  app.add_option("--threads", options.threads, "Serving threads (0 = one per core)")
      ->envname("SALTLINE_SERVER_THREADS")
      ->capture_default_str();
  app.add_option("--max-connections", options.max_connections,
                 "Open connections at most; beyond it the longest-idle one is closed (0 = what the open-file "
                 "limit allows)")
      ->envname("SALTLINE_SERVER_MAX_CONNECTIONS")
      ->capture_default_str();
  // The range includes both ends; 0 fails the parse here, while --db-read-lanes below accepts it
  // as a setting of its own.
  app.add_option("--db-write-lanes", options.db_write_lanes,
                 "PostgreSQL: connections that commit writes in groups; one account's writes share one")
      ->envname("SALTLINE_SERVER_DB_WRITE_LANES")
      ->capture_default_str()
      ->check(CLI::Range(1, 64));
  app.add_option("--db-read-lanes", options.db_read_lanes,
                 "PostgreSQL: connections, each with a thread, that run the reads the serving threads hand "
                 "off (0 = the serving threads wait for each read themselves)")
      ->envname("SALTLINE_SERVER_DB_READ_LANES")
      ->capture_default_str()
      ->check(CLI::Range(0, 256));
  // Durations are read as doubles in seconds, so fractions are allowed, and become milliseconds
  // after the parse.
  double write_timeout_s = 30;
  app.add_option("--write-timeout", write_timeout_s,
                 "Seconds a client may take to read a reply before its connection is closed")
      ->envname("SALTLINE_SERVER_WRITE_TIMEOUT")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--signups-per-address-hour", options.limits.signups_per_address_hour,
                 "New accounts one client address may create per hour")
      ->envname("SALTLINE_SERVER_SIGNUPS_PER_ADDRESS_HOUR")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  // Accepts 0, unlike the sign-up and chat limits, which must be positive.
  app.add_option("--friend-bonuses-per-day", options.limits.friend_bonuses_per_day,
                 "Friend-code bonuses one code owner may receive per UTC day")
      ->envname("SALTLINE_SERVER_FRIEND_BONUSES_PER_DAY")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--chat-lines-per-minute", options.limits.chat_lines_per_minute,
                 "Chat lines one account may post per minute")
      ->envname("SALTLINE_SERVER_CHAT_LINES_PER_MINUTE")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--refusals-logged-per-hour", options.limits.refusals_logged_per_hour,
                 "Refused catches recorded one row each per account and hour; beyond that only counted")
      ->envname("SALTLINE_SERVER_REFUSALS_LOGGED_PER_HOUR")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--accept-unrecorded-catches", options.limits.unrecorded_catches,
               "Credit catches sent without a trip record (older clients), checked only against the tables "
               "and the trip; by default only catches whose record the server replays count")
      ->envname("SALTLINE_SERVER_ACCEPT_UNRECORDED_CATCHES");
  double db_timeout_s = 10;
  app.add_option("--db-timeout", db_timeout_s,
                 "PostgreSQL: seconds a statement may run and (plus 1) an answer may take before the "
                 "connection is replaced and the request fails with 500")
      ->envname("SALTLINE_SERVER_DB_TIMEOUT")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  double stop_grace_s = 10;
  app.add_option("--stop-grace", stop_grace_s,
                 "Seconds a stop waits for requests in flight before it exits anyway")
      ->envname("SALTLINE_SERVER_STOP_GRACE")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  // May be given several times; the addresses collect in one list.
  app.add_option("--trusted-proxy", options.trusted_proxies,
                 "Address of a load balancer whose X-Forwarded-For names the client (repeatable)")
      ->envname("SALTLINE_SERVER_TRUSTED_PROXY");
  std::string web_dir;
  app.add_option("--web", web_dir,
                 "Serve the browser build in this folder (scripts/web.sh writes build/web) at /, beside the "
                 "game's endpoint")
      ->envname("SALTLINE_SERVER_WEB");
  app.add_option("--admin-listen", options.admin_listen,
                 "HOST:PORT of the admin listener (GET /metrics, /healthz, /readyz); off when unset")
      ->envname("SALTLINE_SERVER_ADMIN_LISTEN");
  app.add_flag("--admin-allow-remote", options.admin_allow_remote,
               "Allow --admin-listen on an address other than the loopback (behind a firewall only)")
      ->envname("SALTLINE_SERVER_ADMIN_ALLOW_REMOTE");
  app.add_option(
         "--admin-password-hash", options.admin_password_hash,
         "The admin console's password as `saltline-server admin hash-password` prints it (console off "
         "when unset); best kept in the --config file")
      ->envname("SALTLINE_SERVER_ADMIN_PASSWORD_HASH");
  // In whole minutes, from 1 to 1440, which is one day.
  int session_minutes = 30;
  app.add_option("--admin-session-minutes", session_minutes, "An admin console session unused this long ends")
      ->envname("SALTLINE_SERVER_ADMIN_SESSION_MINUTES")
      ->capture_default_str()
      ->check(CLI::Range(1, 24 * 60));
  // 0 skips the pause between drain() and stop().
  double drain_s = 0;
  app.add_option("--drain-seconds", drain_s,
                 "After SIGTERM, seconds to keep serving with /readyz answering 503 before stopping, so "
                 "load balancers move the players first")
      ->envname("SALTLINE_SERVER_DRAIN_SECONDS")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  // Kept apart from options.db. It stays empty when neither the audit's own --db nor the
  // environment gives a URL, and the default URL is used then.
  std::string audit_db;
  CLI::App* audit = app.add_subcommand(
      "audit", "Check that every coin, sushi and VP balance equals its ledger; exits 1 when one does not");
  audit->add_option("--db", audit_db, "Database URL to audit (default: the server's own, as for --db)")
      ->envname("SALTLINE_SERVER_DB");
  // Must be created before the parse, which fills its state, and must live until run() has read
  // it.
  server::app::AdminCli admin(app);
  // Returns from main by itself for --help, --version and a bad command line, so nothing below
  // runs in those cases.
  CLI11_PARSE(app, argc, argv);

  try {
    // Both subcommands return before any signal is blocked, so Ctrl-C still ends them in the usual
    // way.
    if (audit->parsed()) return run_audit(audit_db.empty() ? server::api::default_db_url() : audit_db);
    if (admin.parsed()) return admin.run();
    options.log_level = server::api::parse_log_level(log_level);
    options.admin_session_idle = std::chrono::minutes(session_minutes);
    // Left untouched when no folder is given, so the option keeps its unset state instead of
    // receiving an empty path.
    if (!web_dir.empty()) options.web_dir = web_dir;
    // Multiplied before the cast, so 2.5 s becomes 2500 ms; casting first would give 2000.
    options.write_timeout = std::chrono::milliseconds(static_cast<long long>(write_timeout_s * 1000));
    options.db_timeout = std::chrono::milliseconds(static_cast<long long>(db_timeout_s * 1000));
    options.stop_grace = std::chrono::milliseconds(static_cast<long long>(stop_grace_s * 1000));

    // Signals go to this thread only, which waits for them after the server starts.
    sigset_t signals;
    // A sigset_t has no defined content until it is emptied, so this must come before the
    // additions.
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // Must happen before the server creates threads, because a new thread inherits the signal
    // mask. A thread with SIGTERM unblocked could take the signal, and its default action would
    // end the process without draining. A blocked signal stays pending until sigwait collects it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection the client has closed then fails with an error on that call instead
    // of ending the whole process.
    std::signal(SIGPIPE, SIG_IGN);

    server::api::Server server(options);
    server.start();
    std::cout << "saltline-server listening on " << server.url() << std::endl;
    std::cout << "the game's address: " << server.url() << "/zof_server.php (saltline --server "
              << server.url() << ")" << std::endl;
    // Port 0 means there is no admin listener.
    if (server.admin_port() != 0)
      std::cout << "saltline-server admin listener on port " << server.admin_port() << std::endl;
    int received = 0;
    // Sleeps until SIGTERM or SIGINT. One that arrived while the server was starting is still
    // pending and is returned at once.
    sigwait(&signals, &received);
    // Comes before the pause, so /readyz already answers 503 while load balancers move players
    // away.
    server.drain();
    if (drain_s > 0) {
      std::cerr << "saltline-server: draining (signal " << received << "), /readyz answers 503 for "
                << drain_s << " s" << std::endl;
      // A second signal ends the wait at once.
      timespec wait{static_cast<time_t>(drain_s), static_cast<long>((drain_s - std::floor(drain_s)) * 1e9)};
      // The wait is split into whole seconds and nanoseconds, as the nanosecond part must stay
      // below one second: 2.5 becomes 2 s and 500,000,000 ns. The result is ignored because a
      // timeout and a second signal both lead to the stop below.
      sigtimedwait(&signals, nullptr, &wait);
    }
    std::cerr << "saltline-server: stopping (signal " << received << "), finishing requests in flight"
              << std::endl;
    // Waits for requests in flight no longer than --stop-grace, so some threads may still be busy
    // when it returns.
    server.stop();
    if (server.abandoned_threads()) {
      // Threads stuck in the database still use the server's memory: end without cleanup.
      std::cerr << "saltline-server: stopped, leaving requests the database never answered" << std::endl;
      // _Exit runs no destructors and flushes no streams, so standard output is written out by
      // hand first.
      std::fflush(stdout);
      std::_Exit(0);
    }
    // The ordinary way out: the server object is destroyed on return, which is fine once no thread
    // is left using it.
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "saltline-server: " << e.what() << std::endl;
    return 1;
  }
}
