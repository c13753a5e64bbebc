// The admin listener's routes.
#include "server/api/admin_routes.h"

#include <set>

#include "server/metrics/metrics.h"
#include "server/store/migrations.h"

namespace server::api {
namespace http = boost::beast::http;

// Dispatches admin requests by path: metrics and health probes are answered here, and console
// paths go to AdminConsole. The console and the readiness check share one lazily opened database
// connection, which the console reaches through a callback rather than a stored reference. That
// matters because a failure drops the connection, and the next call to connection() opens another.
// Nothing here locks, so the connection must stay on the admin thread.
AdminRoutes::AdminRoutes(store::Database& database, const std::atomic<bool>& draining,
                         AdminConsoleOptions console, std::function<std::int64_t()> now_ms)
    : database_(database),
      draining_(draining),
      console_(
          std::move(console), [this]() -> store::Connection& { return connection(); }, std::move(now_ms)) {}

store::Connection& AdminRoutes::connection() {
  if (!connection_) connection_ = database_.connect();
  return *connection_;
}

AdminResponse AdminRoutes::handle(const AdminRequest& request, const std::string& peer) {
  const std::string_view target(request.target().data(), request.target().size());
  // Drops the query: "/player?id=7" becomes "/player". Without a '?', find gives npos and substr
  // keeps the whole target.
  const std::string_view path = target.substr(0, target.find('?'));
  const bool get = request.method() == http::verb::get || request.method() == http::verb::head;
  if (path == "/metrics" || path == "/healthz" || path == "/readyz") {
    if (!get) {
      AdminResponse res = admin_text(http::status::method_not_allowed, "Method not allowed: use GET\n");
      res.set(http::field::allow, "GET, HEAD");
      return res;
    }
    if (path == "/metrics")
      return admin_text(http::status::ok, metrics::Registry::global().render(),
                        "text/plain; version=0.0.4; charset=utf-8");
    if (path == "/healthz") return admin_text(http::status::ok, "ok\n");
    return ready();
  }
  if (AdminConsole::serves(path)) {
    try {
      return console_.handle(request, peer);
    } catch (const store::StoreError&) {
      connection_.reset();  // a fresh connection next time
      // Passed on so that the listener's session logs it and answers 500.
      throw;
    }
  }
  return admin_text(
      http::status::not_found,
      "Not found: the admin listener answers /metrics, /healthz, /readyz and the console at /\n");
}

AdminResponse AdminRoutes::ready() {
  // Checked first, so a stopping server reports itself unready without touching the database.
  if (draining_.load())
    return admin_text(http::status::service_unavailable, "draining: the server is stopping\n");
  try {
    connection();
    std::set<std::int64_t> applied;
    connection_->run(store::TxKind::read, [&](store::Tx& tx) {
      // Starts from an empty set, so the result stays right even if the function is run more than
      // once.
      applied.clear();
      for (const auto& row : tx.query("SELECT version FROM schema_migrations"))
        applied.insert(row.integer(0));
    });
    connection_->idle();
    std::string missing;
    // Only absent versions count; extra ones in the database are ignored. With 1 and 2 applied and
    // 1 to 4 needed, missing becomes "3, 4".
    for (const store::Migration& m : store::migrations())
      if (!applied.count(m.version)) missing += (missing.empty() ? "" : ", ") + std::to_string(m.version);
    if (!missing.empty())
      return admin_text(http::status::service_unavailable,
                        "not ready: the database lacks the migrations " + missing + " this server needs\n");
  } catch (const std::exception& e) {
    // Also reached when connecting itself fails; connection_ is then still null and reset() does
    // nothing.
    connection_.reset();  // a fresh connection next time
    return admin_text(http::status::service_unavailable,
                      std::string("not ready: the database does not answer (") + e.what() + ")\n");
  }
  return admin_text(http::status::ok, "ready\n");
}

}  // namespace server::api
