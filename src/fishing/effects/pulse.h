// text_ani and image_ani: a text or an image that pulses once a second, its white alpha
// stepping through ten values a tenth of a second each.
#pragma once

#include "engine/core/component.h"

namespace game::fishing {

// Alpha for `ani_gap` seconds into a pulse, from a table of ten steps of 0.1 s.
float text_pulse_alpha(float ani_gap);
float image_pulse_alpha(float ani_gap);

class text_ani : public engine::Component {
 public:
  std::string_view type_name() const override { return "text_ani"; }
  void update() override;

 private:
  float ani_gap = 0;
};

class image_ani : public engine::Component {
 public:
  std::string_view type_name() const override { return "image_ani"; }
  void update() override;

 private:
  float ani_gap = 0;
};

}  // namespace game::fishing
