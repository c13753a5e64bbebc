// Signed-in sessions of the admin console: a random token in an HttpOnly cookie (kept here
// only as its digest), a CSRF token for the forms, and an expiry renewed on each use. Used
// from the admin listener's one thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace server::api {

class AdminSessions {
 public:
  using Clock = std::chrono::steady_clock;
  explicit AdminSessions(std::chrono::seconds idle_limit) : idle_limit_(idle_limit) {}

  struct Session {
    std::string csrf;
    Clock::time_point expires;
  };
  // A new session; returns the cookie token.
  std::string open(Clock::time_point now);
  // The session of a cookie token, renewed; nullptr when unknown or expired (then dropped).
  Session* find(const std::string& token, Clock::time_point now);
  void close(const std::string& token);
  std::size_t open_count() const { return sessions_.size(); }

 private:
  std::chrono::seconds idle_limit_;
  std::map<std::string, Session> sessions_;  // by the token's digest
};

}  // namespace server::api
