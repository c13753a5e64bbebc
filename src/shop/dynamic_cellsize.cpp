// Grid cell widths by screen shape.
#include "shop/dynamic_cellsize.h"

#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/grid_layout.h"

namespace game::shop {

// A 1536x2048 screen gives 0.75 / 0.5625 = 1.33, and a narrower 1080x2400 gives 0.8, so cells can
// shrink too. A height of zero gives 1.
float dynamic_cellsize::width_rate_of(float screen_width, float screen_height) {
  constexpr float kDesignedAspect = 0.5625f;  // 9:16
  return screen_height > 0 ? (screen_width / screen_height) / kDesignedAspect : 1.0f;
}

void dynamic_cellsize::start() {
  grid = object().get_component<engine::ui::GridLayout>();
  if (!grid) return;
  // The designed size is read before it is overwritten; running this again would scale the already
  // scaled width.
  originWidth = grid->cell_size().x;
  originHeight = grid->cell_size().y;
  const engine::Device& device = engine().device();
  width_rate =
      width_rate_of(static_cast<float>(device.screen_width()), static_cast<float>(device.screen_height()));
  grid->set_cell_size({originWidth * width_rate, originHeight});
}

}  // namespace game::shop
