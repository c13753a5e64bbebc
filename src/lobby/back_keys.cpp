// Back-key controllers.
#include "lobby/back_keys.h"

#include "engine/core/engine.h"
#include "scenekit/objects.h"
#include "scenekit/popup.h"
#include "scenekit/quit.h"
#include "state/variables.h"

namespace game::lobby {

// Each controller asks back_pressed_outside_popup every frame and returns unless it says yes;
// otherwise it requests the quit or the scene change first and restarts the touch sound after it.
void exit_game::update() {
  if (!scenekit::back_pressed_outside_popup(engine())) return;
  scenekit::quit_game(engine());
  scenekit::restart_sound(engine(), "touch");
}

void ready_exit::update() {
  if (!scenekit::back_pressed_outside_popup(engine())) return;
  // is_ingame is read when the key is pressed, so the target follows the state at that moment.
  scenekit::load_scene(engine(), variables.is_ingame ? "Main_scene" : "Lobby_scene");
  scenekit::restart_sound(engine(), "touch");
}

void shop_exit::update() {
  if (!scenekit::back_pressed_outside_popup(engine())) return;
  scenekit::load_scene(engine(), "Lobby_scene");
  scenekit::restart_sound(engine(), "touch");
}

}  // namespace game::lobby
