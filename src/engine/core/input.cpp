// Per-frame input state.
#include "engine/core/input.h"

namespace engine {

void Input::begin_frame() {
  back_ = false;
  pointer_events_.clear();
  text_.clear();
  edit_keys_.clear();
}

}  // namespace engine
