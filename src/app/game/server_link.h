// The game's link to its server: the HTTP transport in the frame loop, the net session the
// server commands run against, and, unless --server names another server, the embedded game
// server started in-process on 127.0.0.1 with its SQLite database in the user's data folder.
// Scripted runs wait at the end of each frame for requests in flight, so a script sees the
// same outcome on a fast machine and a slow one.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "app/game/options.h"
#include "app/game/session.h"
#include "engine/core/device.h"
#include "platform/http/transport.h"

namespace server::api {
class EmbeddedServer;
}
namespace game::net {
class Session;
}

namespace app::game {

class ServerLink {
 public:
  // Throws std::runtime_error with what to do when --server is refused or the embedded server
  // cannot start.
  ServerLink(GameSession& session, const GameOptions& options);
  ~ServerLink();
  ServerLink(const ServerLink&) = delete;
  ServerLink& operator=(const ServerLink&) = delete;

  // The script address commands post to.
  const std::string& address() const { return address_; }

 private:
  platform::http::Transport transport_;
  std::unique_ptr<server::api::EmbeddedServer> embedded_;
  std::unique_ptr<::game::net::Session> net_;
  std::string address_;
  // Game time in milliseconds, for the embedded server of a bot run (read on its threads).
  std::shared_ptr<std::atomic<std::int64_t>> game_ms_ = std::make_shared<std::atomic<std::int64_t>>(0);
};

// The device of the run: `device` itself, or with --dev the same device reporting the
// development environment as its platform.
std::unique_ptr<engine::Device> device_for(const GameOptions& options,
                                           std::unique_ptr<engine::Device> device);

}  // namespace app::game
