// What server commands run against: the HTTP client they post with and the account's session
// token from the sign-in reply (kept in memory only, sent as "Authorization: Bearer <token>").
// A session belongs to one engine: it is that engine's service while it lives, and commands
// started by the engine's components find it there.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/core/http_client.h"

namespace game::net {

class Session {
 public:
  // Makes this the session of `engine` until it is destroyed (in place of any other).
  Session(engine::Engine& engine, engine::http::Client& client);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The session of `engine`; null when it has none.
  static Session* of(const engine::Engine& engine);

  engine::Engine& engine() { return engine_; }
  engine::http::Client& client() { return client_; }

  const std::string& token() const { return token_; }
  void set_token(std::string token) { token_ = std::move(token); }

 private:
  engine::Engine& engine_;
  engine::http::Client& client_;
  std::string token_;
};

}  // namespace game::net
