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

  // Seconds of the fade from black so far (it starts once the logo has been shown).
  float t_time() const { return t_time_; }

 private:
  float l_time_ = 0;
  float t_time_ = 0;
};

}  // namespace game::title
