// A command session as a service of its engine.
#include "net/session.h"

namespace game::net {

// Lends the session to its engine's services while it lives, so of() can hand it to commands, and
// tallies the server's catch verdicts by ground.
Session::Session(engine::Engine& engine, engine::http::Client& client) : engine_(engine), client_(client) {
  engine_.services().lend(*this);
}

Session::~Session() { engine_.services().withdraw(*this); }

void Session::note_catch_verdict(int ground, const std::string* verdict) {
  // A ground's first verdict creates its entry with all counts at zero.
  CatchVerdicts& v = catch_verdicts_[ground];
  if (verdict && *verdict == "credited")
    ++v.credited;
  else if (verdict && *verdict == "refused")
    ++v.refused;
  else
    ++v.unmarked;
}

Session* Session::of(const engine::Engine& engine) { return engine.services().find<Session>(); }

}  // namespace game::net
