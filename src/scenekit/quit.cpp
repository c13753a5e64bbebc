// Quitting, and the store page for an outdated client.
#include "scenekit/quit.h"

#include "engine/core/engine.h"
#include "scenekit/addresses.h"
#include "state/variables.h"

namespace game::scenekit {

void quit_game(engine::Engine& engine) {
  if (engine.device().platform() != engine::Platform::Editor) engine.device().quit();
}

void go_out(engine::Engine& engine) {
  if (variables.error_type == 0) {
    quit_game(engine);
  } else if (variables.error_type == 2) {
    engine.device().open_url(addresses_from(engine.settings()).store_page());
    quit_game(engine);
  }
}

}  // namespace game::scenekit
