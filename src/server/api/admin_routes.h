// What the admin listener answers: GET /metrics (Prometheus text), GET /healthz (the process
// serves) and GET /readyz (the database answers, the migrations are applied, not draining).
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "server/api/admin_listener.h"
#include "server/store/store.h"

namespace server::api {

class AdminRoutes {
 public:
  // `draining` is raised after SIGTERM; both outlive the routes.
  AdminRoutes(store::Database& database, const std::atomic<bool>& draining);
  // Runs on the admin listener's one thread.
  AdminResponse handle(const AdminRequest& request, const std::string& peer);

 private:
  AdminResponse ready();
  store::Database& database_;
  const std::atomic<bool>& draining_;
  std::unique_ptr<store::Connection> connection_;  // opened on first use, on the admin thread
};

}  // namespace server::api
