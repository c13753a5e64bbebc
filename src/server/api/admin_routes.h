// What the admin listener answers: GET /metrics (Prometheus text), GET /healthz (the process
// serves), GET /readyz (the database answers, the migrations are applied, not draining), and
// the admin console's pages.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "server/api/admin_console.h"
#include "server/api/admin_listener.h"
#include "server/store/store.h"

namespace server::api {

class AdminRoutes {
 public:
  // `draining` is raised after SIGTERM; both outlive the routes.
  AdminRoutes(store::Database& database, const std::atomic<bool>& draining, AdminConsoleOptions console,
              std::function<std::int64_t()> now_ms);
  // Runs on the admin listener's one thread.
  AdminResponse handle(const AdminRequest& request, const std::string& peer);

 private:
  AdminResponse ready();
  store::Connection& connection();
  store::Database& database_;
  const std::atomic<bool>& draining_;
  std::unique_ptr<store::Connection> connection_;  // opened on first use, on the admin thread
  AdminConsole console_;
};

}  // namespace server::api
