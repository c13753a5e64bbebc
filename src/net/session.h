// What server commands run against: the engine whose scene their replies update and the
// HTTP client they post with, plus the account's session token from the sign-in reply (kept in
// memory only, sent as "Authorization: Bearer <token>"). The program installs one for its run.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/core/http_client.h"

namespace game::net {

class Session {
 public:
  // Makes this the current session until it is destroyed.
  Session(engine::Engine& engine, engine::http::Client& client);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The current session; throws std::logic_error when none is installed.
  static Session& current();
  static bool installed();

  engine::Engine& engine() { return engine_; }
  engine::http::Client& client() { return client_; }

  const std::string& token() const { return token_; }
  void set_token(std::string token) { token_ = std::move(token); }

 private:
  engine::Engine& engine_;
  engine::http::Client& client_;
  std::string token_;
  Session* previous_;
};

// The current session's engine, whose scene reply handlers update.
engine::Engine& current_engine();

}  // namespace game::net
