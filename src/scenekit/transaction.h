// transaction: the fade-in from black a scene opens with (one second).
#pragma once

#include "engine/core/component.h"

namespace game::scenekit {

class transaction : public engine::Component {
 public:
  std::string_view type_name() const override { return "transaction"; }
  void update() override;

  float t_time = 0;  // seconds of the fade so far
};

}  // namespace game::scenekit
