// The current command session.
#include "net/session.h"

#include <stdexcept>

namespace game::net {
namespace {
Session* g_current = nullptr;
}

Session::Session(engine::Engine& engine, engine::http::Client& client)
    : engine_(engine), client_(client), previous_(g_current) {
  g_current = this;
}

Session::~Session() { g_current = previous_; }

Session& Session::current() {
  if (!g_current) throw std::logic_error("a server command ran without a net session (game::net::Session)");
  return *g_current;
}

bool Session::installed() { return g_current != nullptr; }

engine::Engine& current_engine() { return Session::current().engine(); }

}  // namespace game::net
