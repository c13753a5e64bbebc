// transaction: the fade-in from black a scene opens with (one second).
#pragma once

#include "engine/core/component.h"

namespace game::scenekit {

class transaction : public engine::Component {
 public:
  std::string_view type_name() const override { return "transaction"; }
  void update() override;

  // Seconds of the fade so far.
  float t_time() const { return t_time_; }

 private:
  float t_time_ = 0;
};

}  // namespace game::scenekit
