// camera_resolution: when its camera is created, narrows the camera's viewport on screens
// wider than 9:16 to a centred 9:16 column (bars at the sides); taller screens keep it whole.
#pragma once

#include "engine/core/component.h"

namespace game::scenekit {

class camera_resolution : public engine::Component {
 public:
  std::string_view type_name() const override { return "camera_resolution"; }
  // Acts on the Camera of its own object (nothing when there is none).
  void awake() override;
};

}  // namespace game::scenekit
