// The embedded server: a Server with loopback defaults.
#include "server/api/embedded_server.h"

#include "server/api/server.h"

namespace server::api {

// Owns at most one Server and replaces or stops it on request, with port_ at 0 whenever none runs.
EmbeddedServer::EmbeddedServer() = default;
EmbeddedServer::~EmbeddedServer() { stop(); }

std::uint16_t EmbeddedServer::start(ServerOptions options) {
  stop();
  // A listen value equal to the default counts as not set and becomes a free loopback port.
  if (options.listen == ServerOptions{}.listen) options.listen = "127.0.0.1:0";
  if (options.threads <= 0) options.threads = 2;
  auto server = std::make_unique<Server>(std::move(options));
  port_ = server->start();
  // Stored only after start succeeded; if it throws, running() stays false and the port 0.
  server_ = std::move(server);
  return port_;
}

void EmbeddedServer::stop() {
  if (server_) server_->stop();
  server_.reset();
  port_ = 0;
}

std::uint16_t EmbeddedServer::admin_port() const { return server_ ? server_->admin_port() : 0; }

void EmbeddedServer::drain() {
  if (server_) server_->drain();
}

bool EmbeddedServer::running() const { return server_ != nullptr; }

}  // namespace server::api
