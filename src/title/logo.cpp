// The logo's three seconds, then the fade from black.
#include "title/logo.h"

#include "engine/core/engine.h"
#include "scenekit/fade.h"
#include "scenekit/objects.h"

namespace game::title {

using scenekit::canvas_child;
using scenekit::kFadeLengthS;
using scenekit::set_shown;
using scenekit::step_fade_from_black;

// Runs two phases on the frame clock: early returns hold the logo until l_time_ reaches 3 s, and
// later frames hide it and step the fade with t_time_.
void logo::update() {
  const float dt = static_cast<float>(engine().clock().delta_time());
  if (l_time_ < kLogoTimeS) {
    l_time_ += dt;
    return;
  }
  if (t_time_ <= kFadeLengthS) set_shown(canvas_child(engine(), "logo"), false);
  step_fade_from_black(engine(), t_time_, dt);
}

}  // namespace game::title
