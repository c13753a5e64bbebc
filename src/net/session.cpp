// A command session as a service of its engine.
#include "net/session.h"

namespace game::net {

Session::Session(engine::Engine& engine, engine::http::Client& client) : engine_(engine), client_(client) {
  engine_.services().lend(*this);
}

Session::~Session() { engine_.services().withdraw(*this); }

Session* Session::of(const engine::Engine& engine) { return engine.services().find<Session>(); }

}  // namespace game::net
