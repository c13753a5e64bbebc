// Per-frame input state.
#include "engine/core/input.h"

namespace engine {

void Input::set_game_key(GameKey key, bool down) {
  // Must run before held_ changes: a repeated down finds the key held and adds no press.
  if (down && !held_[index(key)]) pressed_[index(key)] = true;
  held_[index(key)] = down;
}

// held_ is deliberately kept.
void Input::begin_frame() {
  back_ = false;
  pressed_ = {};
  pointer_events_.clear();
  text_.clear();
  edit_keys_.clear();
}

}  // namespace engine
