// The game server run inside another program (the game's offline mode): start it on
// 127.0.0.1 with a database URL, get the bound port, stop it cleanly.
#pragma once

#include <cstdint>
#include <memory>

#include "server/api/options.h"

namespace server::api {

class Server;

class EmbeddedServer {
 public:
  EmbeddedServer();
  ~EmbeddedServer();  // stops a running server
  EmbeddedServer(const EmbeddedServer&) = delete;
  EmbeddedServer& operator=(const EmbeddedServer&) = delete;

  // Starts on options.listen ("127.0.0.1:0" = any free port of the loopback), with two
  // threads unless options.threads says otherwise. Returns the bound port; throws
  // std::runtime_error when the tables, the database or the address fail.
  std::uint16_t start(ServerOptions options);
  void stop();
  bool running() const;
  std::uint16_t port() const { return port_; }
  // The admin listener's port (options.admin_listen), 0 without one.
  std::uint16_t admin_port() const;
  // /readyz answers 503 from now on; the players are still served.
  void drain();

 private:
  std::unique_ptr<Server> server_;
  std::uint16_t port_ = 0;
};

}  // namespace server::api
