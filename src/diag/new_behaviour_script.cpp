// The back-key quit.
#include "diag/new_behaviour_script.h"

#include "engine/core/engine.h"

namespace game::diag {

void NewBehaviourScript::update() {
  if (engine().input().back_pressed()) engine().device().quit();
}

}  // namespace game::diag
