// What server commands run against: the HTTP client they post with and the account's session
// token from the sign-in reply (kept in memory only, sent as "Authorization: Bearer <token>").
// A session belongs to one engine: it is that engine's service while it lives, and commands
// started by the engine's components find it there.
#pragma once

#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/http_client.h"

namespace game::net {

// The server's word on the catches sent from one ground.
struct CatchVerdicts {
  int credited = 0;
  int refused = 0;
  int unmarked = 0;  // replies that did not say (a server that does not mark them)
};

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

  // The server's word on a catch sent from `ground`: the reply's "Saltline-Catch" header
  // ("credited" or "refused"), null when it had none.
  void note_catch_verdict(int ground, const std::string* verdict);
  // By ground, every catch this session sent that was answered.
  const std::map<int, CatchVerdicts>& catch_verdicts() const { return catch_verdicts_; }

 private:
  engine::Engine& engine_;
  engine::http::Client& client_;
  std::string token_;
  std::map<int, CatchVerdicts> catch_verdicts_;
};

}  // namespace game::net
