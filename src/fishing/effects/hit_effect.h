// hit_effect: a text effect ("effect_hit", "effect_great", "effect_miss", "effect_sizeup")
// that fades out over two seconds after it is shown, with the dark plate it stands on (the
// object's picture), then hides itself; a type-1 effect starts at a height set by the
// float's distance and drifts up while it fades.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace game::fishing {

class hit_effect : public engine::Component {
 public:
  std::string_view type_name() const override { return "hit_effect"; }
  // Settings: {"type": 0 or 1}.
  void configure(const nlohmann::json& settings) override;
  void awake() override;
  void fixed_update() override;

  int type = 0;

 private:
  glm::vec3 float_position{0.0f};
  glm::vec3 old_position{0.0f};
  glm::vec4 colorTemp{1.0f};
  float plate_alpha_ = 0;  // the plate's opacity when the effect shows
};

}  // namespace game::fishing
