// The fade-in from black.
#include "scenekit/transaction.h"

#include "engine/core/engine.h"
#include "scenekit/fade.h"

namespace game::scenekit {

void transaction::update() {
  step_fade_from_black(engine(), t_time_, static_cast<float>(engine().clock().delta_time()));
}

}  // namespace game::scenekit
