// dynamic_cellsize: widens the cells of its grid layout on screens wider than 9:16, in
// proportion to the screen's shape; a 9:16 screen keeps the designed cell size.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace engine::ui {
class GridLayout;
}

namespace game::shop {

class dynamic_cellsize : public engine::Component {
 public:
  std::string_view type_name() const override { return "dynamic_cellsize"; }
  void start() override;

  // (screen width / screen height) / (9 / 16).
  static float width_rate_of(float screen_width, float screen_height);

  engine::ui::GridLayout* grid = nullptr;
  float originWidth = 0;
  float originHeight = 0;
  float width_rate = 1;
};

}  // namespace game::shop
