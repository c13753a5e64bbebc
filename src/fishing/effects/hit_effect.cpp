// The fading text effect.
#include "fishing/effects/hit_effect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/component_settings.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::fishing {

namespace {
constexpr float kFadePerS = 0.5f;  // alpha lost per second: a two-second fade
constexpr float kRisePerS = 0.2f;  // type 1: drift up along the own y axis
constexpr float kFarFloatZ = 48;   // float z at which a type-1 effect starts at its own height
}  // namespace

void hit_effect::configure(const nlohmann::json& settings) {
  // Static, so the table linking the JSON key to the member is built once and shared by every
  // instance.
  static const engine::ComponentSettings<hit_effect> kSettings({engine::setting("type", &hit_effect::type)});
  kSettings.apply(*this, settings);
}

void hit_effect::awake() {
  if (type == 1) {
    if (engine::Object* sphere = engine().scenes().find("Sphere"))
      float_position = sphere->transform().position();
    old_position = object().transform().local_position();
    // At z 48 the shift is 0, at 96 it is +1 and at 24 it is -0.5. Without a "Sphere",
    // float_position keeps its zeros and the shift is -1.
    old_position.y += (float_position.z - kFarFloatZ) / kFarFloatZ;
    object().transform().set_local_position(old_position);
  }
  if (auto* text = object().get_component<engine::ui::Text>()) colorTemp = text->color();
  // Read once here because fixed_update writes the faded product back to the plate; reading it
  // again each step would compound the fade.
  if (auto* plate = object().get_component<engine::ui::Image>()) plate_alpha_ = plate->color().a;
}

void hit_effect::fixed_update() {
  const float dt = static_cast<float>(engine().clock().fixed_delta_time());
  if (type == 1) object().transform().translate({0, kRisePerS * dt, 0});
  colorTemp.a -= kFadePerS * dt;
  auto* text = object().get_component<engine::ui::Text>();
  auto* plate = object().get_component<engine::ui::Image>();
  // Captures by reference, so the second call below shows the restored alpha. The clamp covers the
  // last step, which takes the alpha below zero.
  auto show_alpha = [&] {
    if (text) text->set_color(colorTemp);
    if (plate)
      plate->set_color({glm::vec3(plate->color()), plate_alpha_ * std::clamp(colorTemp.a, 0.0f, 1.0f)});
  };
  show_alpha();
  if (colorTemp.a < 0) {
    // old_position already includes the shift made in awake, so the next run starts there and not
    // where this drift ended.
    if (type == 1) object().transform().set_local_position(old_position);
    // The first fade starts from the text's own alpha, later ones from 1.
    colorTemp.a = 1;
    show_alpha();
    object().hide();
  }
}

}  // namespace game::fishing
