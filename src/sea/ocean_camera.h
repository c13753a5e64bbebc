// OceanCamera: makes the camera it sits on draw the depth-and-normals picture the sea
// effects read.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace engine::render {
class Camera;
}

namespace game::sea {

class OceanCamera : public engine::Component {
 public:
  std::string_view type_name() const override { return "OceanCamera"; }
  void start() override;
  void update() override;
  engine::render::Camera* cam = nullptr;
};

}  // namespace game::sea
