// logo: the title's opening. The logo shows for 3 s; then it hides and the picture fades in
// from black over one second.
#pragma once

#include "engine/core/component.h"

namespace game::title {

class logo : public engine::Component {
 public:
  static constexpr float kLogoTimeS = 3.0f;

  std::string_view type_name() const override { return "logo"; }
  void update() override;

  float l_time = 0;  // seconds the logo has been shown
  float t_time = 0;  // seconds of the fade so far
};

}  // namespace game::title
