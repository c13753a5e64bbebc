// The whole game server in one object: tables, database, the dispatcher and the HTTP(S)
// listeners (one io_context and SO_REUSEPORT acceptor per thread), started and stopped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/api/options.h"

namespace server::api {

class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Loads the tables, opens the database, binds and starts serving; returns the bound port.
  // Throws std::runtime_error saying what failed (tables, database, address in use, TLS files).
  std::uint16_t start();
  // Keeps serving but answers /readyz with 503, so load balancers take the instance out of
  // rotation before stop().
  void drain();
  // Stops accepting, lets requests in flight finish, closes idle connections, joins threads.
  // Threads still busy after the grace period (options.stop_grace) are left running, with all
  // they use; abandoned_threads() then says so, and the process should end without cleanup.
  void stop();
  bool abandoned_threads() const;
  // "http://HOST:PORT" or "https://HOST:PORT" once started.
  std::string url() const;
  // The admin listener's port, 0 without one.
  std::uint16_t admin_port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool abandoned_ = false;
};

}  // namespace server::api
