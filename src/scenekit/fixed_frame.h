// fixed_frame: when its scene starts, turns vertical sync off and caps the frame rate at 30
// frames per second.
#pragma once

#include "engine/core/component.h"

namespace game::scenekit {

class fixed_frame : public engine::Component {
 public:
  static constexpr int kFrameRateCapFps = 30;

  std::string_view type_name() const override { return "fixed_frame"; }
  void start() override;
};

}  // namespace game::scenekit
