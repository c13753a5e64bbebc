// The admin listener's routes.
#include "server/api/admin_routes.h"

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
  if (draining_.load()) return admin_text(http::status::service_unavailable, "draining: the server is stopping\n");
  const int expected = store::migrations().empty() ? 0 : store::migrations().back().version;
  try {
    if (!connection_) connection_ = database_.connect();
    std::int64_t applied = 0;
    connection_->run(store::TxKind::read, [&](store::Tx& tx) {
      auto row = tx.query_one("SELECT MAX(version) FROM schema_migrations");
      applied = row ? row->integer(0) : 0;
    });
    connection_->idle();
    if (applied < expected)
      return admin_text(http::status::service_unavailable,
                        "not ready: the database has migrations up to " + std::to_string(applied) +
                            ", this server needs " + std::to_string(expected) + "\n");
  } catch (const std::exception& e) {
    connection_.reset();  // a fresh connection next time
    return admin_text(http::status::service_unavailable,
                      std::string("not ready: the database does not answer (") + e.what() + ")\n");
  }
  return admin_text(http::status::ok, "ready\n");
}

}  // namespace server::api
