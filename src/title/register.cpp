// Registration of the title components.
#include "title/register.h"

#include "title/logo.h"
#include "title/touch_to_play.h"

namespace game::title {

void register_components(engine::ComponentRegistry& registry) {
  registry.add<touch_to_play>("touch_to_play");
  registry.add<logo>("logo");
}

}  // namespace game::title
