// The admin console: web pages on the admin listener behind a login (the password's PBKDF2
// digest from the settings, expiring sessions, a CSRF token in every form) to find players,
// see their balances, ledger, catches, refusals and mails, ban and unban, grant or take
// through the ledger, mail one player or all, and list the most refused catches.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "server/api/admin_listener.h"
#include "server/api/admin_sessions.h"
#include "server/store/store.h"

namespace server::api {

struct AdminConsoleOptions {
  std::string password_hash;  // "" = the console is off
  std::chrono::seconds session_idle{30 * 60};
};

class AdminConsole {
 public:
  // `connection` gives the admin thread's database connection; `now_ms` the game's clock.
  AdminConsole(AdminConsoleOptions options, std::function<store::Connection&()> connection,
               std::function<std::int64_t()> now_ms);
  // Whether `path` is one of the console's ("/", "/login", "/player", ...).
  static bool serves(std::string_view path);
  AdminResponse handle(const AdminRequest& request, const std::string& peer);

 private:
  AdminResponse login_page(std::string_view message, bool failed);
  AdminResponse login(const AdminRequest& request, const std::string& peer);
  AdminResponse action(std::string_view path, const std::map<std::string, std::string>& form,
                       const std::string& peer);
  AdminResponse home(const AdminSessions::Session& session, std::string_view message);
  AdminResponse find_page(const std::map<std::string, std::string>& query);
  AdminResponse player_page(const AdminSessions::Session& session, std::int64_t player,
                            std::string_view message);

  AdminConsoleOptions options_;
  std::function<store::Connection&()> connection_;
  std::function<std::int64_t()> now_ms_;
  AdminSessions sessions_;
  // Failed logins in the current minute, over every client: beyond a few, logins wait.
  std::chrono::steady_clock::time_point failures_since_{};
  int failures_ = 0;
};

}  // namespace server::api
