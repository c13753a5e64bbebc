// The admin listener's routes.
#include "server/api/admin_routes.h"

#include <set>

#include "server/metrics/metrics.h"
#include "server/store/migrations.h"

namespace server::api {
namespace http = boost::beast::http;

AdminRoutes::AdminRoutes(store::Database& database, const std::atomic<bool>& draining)
    : database_(database), draining_(draining) {}

AdminResponse AdminRoutes::handle(const AdminRequest& request, const std::string&) {
  const std::string_view target(request.target().data(), request.target().size());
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
  return admin_text(http::status::not_found,
                    "Not found: the admin listener answers /metrics, /healthz and /readyz\n");
}

AdminResponse AdminRoutes::ready() {
  if (draining_.load())
    return admin_text(http::status::service_unavailable, "draining: the server is stopping\n");
  try {
    if (!connection_) connection_ = database_.connect();
    std::set<std::int64_t> applied;
    connection_->run(store::TxKind::read, [&](store::Tx& tx) {
      applied.clear();
      for (const auto& row : tx.query("SELECT version FROM schema_migrations"))
        applied.insert(row.integer(0));
    });
    connection_->idle();
    std::string missing;
    for (const store::Migration& m : store::migrations())
      if (!applied.count(m.version)) missing += (missing.empty() ? "" : ", ") + std::to_string(m.version);
    if (!missing.empty())
      return admin_text(http::status::service_unavailable,
                        "not ready: the database lacks the migrations " + missing + " this server needs\n");
  } catch (const std::exception& e) {
    connection_.reset();  // a fresh connection next time
    return admin_text(http::status::service_unavailable,
                      std::string("not ready: the database does not answer (") + e.what() + ")\n");
  }
  return admin_text(http::status::ok, "ready\n");
}

}  // namespace server::api
