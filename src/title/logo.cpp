// The logo's three seconds, then the fade from black.
#include "title/logo.h"

#include "engine/core/engine.h"
#include "title/fade.h"
#include "title/scene_objects.h"

namespace game::title {

void logo::update() {
  const float dt = static_cast<float>(engine().clock().delta_time());
  if (l_time < kLogoTimeS) {
    l_time += dt;
    return;
  }
  if (t_time <= kFadeLengthS) set_shown(canvas_child(engine(), "logo"), false);
  step_fade_from_black(engine(), t_time, dt);
}

}  // namespace game::title
