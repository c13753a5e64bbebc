// Admin console sessions.
#include "server/api/admin_sessions.h"

#include "server/core/tokens.h"

namespace server::api {

// Maps the digest of a cookie token to its session: open sweeps out expired entries and creates
// one, find looks up and renews, and close drops it, with the caller supplying the time.
std::string AdminSessions::open(Clock::time_point now) {
  // Expired sessions go whenever one opens, so the map stays small.
  for (auto it = sessions_.begin(); it != sessions_.end();)
    it = it->second.expires <= now ? sessions_.erase(it) : ++it;
  std::string token = core::new_session_token();
  sessions_[core::sha256_hex(token)] = Session{core::new_session_token(), now + idle_limit_};
  return token;
}

AdminSessions::Session* AdminSessions::find(const std::string& token, Clock::time_point now) {
  if (token.empty()) return nullptr;
  const auto it = sessions_.find(core::sha256_hex(token));
  if (it == sessions_.end()) return nullptr;
  // An expiry equal to now already counts as expired, the same test as in open's sweep.
  if (it->second.expires <= now) {
    sessions_.erase(it);
    return nullptr;
  }
  it->second.expires = now + idle_limit_;
  // Points into the map, so it is good only until a later open, find or close erases the entry.
  return &it->second;
}

void AdminSessions::close(const std::string& token) { sessions_.erase(core::sha256_hex(token)); }

}  // namespace server::api
