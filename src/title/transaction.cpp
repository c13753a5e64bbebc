// The fade-in from black.
#include "title/transaction.h"

#include "engine/core/engine.h"
#include "title/fade.h"

namespace game::title {

void transaction::update() {
  step_fade_from_black(engine(), t_time, static_cast<float>(engine().clock().delta_time()));
}

}  // namespace game::title
