// Registration of the title components.
#include "title/register.h"

#include "title/camera_resolution.h"
#include "title/fixed_frame.h"
#include "title/logo.h"
#include "title/touch_to_play.h"
#include "title/transaction.h"

namespace game::title {

void register_components(engine::ComponentRegistry& registry) {
  registry.add<touch_to_play>("touch_to_play");
  registry.add<logo>("logo");
  registry.add<transaction>("transaction");
  registry.add<fixed_frame>("fixed_frame");
  registry.add<camera_resolution>("camera_resolution");
}

}  // namespace game::title
