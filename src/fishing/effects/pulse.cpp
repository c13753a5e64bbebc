// Pulsing texts and images.
#include "fishing/effects/pulse.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::fishing {

namespace {
// Makes texts and images blink by elapsed time, so the rhythm does not depend on the frame rate.
// On each frame a component moves its own ani_gap on through advance(), looks up the alpha for
// that moment in its table and writes it as white with that alpha to the text or image on its
// object.
constexpr std::array<float, 10> kTextAlphas = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
constexpr std::array<float, 10> kImageAlphas = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f};

float step_of(const std::array<float, 10>& alphas, float ani_gap) {
  // 0.37 s gives index 3, a text alpha of 0.8. advance() lets exactly 1.0 through, which would
  // give index 10, so the clamp holds it at 9.
  const int tenth = std::clamp(static_cast<int>(ani_gap * 10), 0, 9);
  return alphas[static_cast<std::size_t>(tenth)];
}

// Advances the pulse; false in the frame it wraps round (the colour stays as it was).
bool advance(float& ani_gap, float dt) {
  ani_gap += dt;
  if (ani_gap > 1) {
    // The excess is dropped: 1.03 restarts at 0, not at 0.03.
    ani_gap = 0;
    return false;
  }
  return true;
}
}  // namespace

float text_pulse_alpha(float ani_gap) { return step_of(kTextAlphas, ani_gap); }
float image_pulse_alpha(float ani_gap) { return step_of(kImageAlphas, ani_gap); }

void text_ani::update() {
  if (!advance(ani_gap, static_cast<float>(engine().clock().delta_time()))) return;
  if (auto* text = object().get_component<engine::ui::Text>())
    text->set_color({1, 1, 1, text_pulse_alpha(ani_gap)});
}

void image_ani::update() {
  if (!advance(ani_gap, static_cast<float>(engine().clock().delta_time()))) return;
  if (auto* image = object().get_component<engine::ui::Image>())
    image->set_color({1, 1, 1, image_pulse_alpha(ani_gap)});
}

}  // namespace game::fishing
