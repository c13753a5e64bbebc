// Registration of the shop components.
#include "shop/register.h"

#include "engine/core/component.h"
#include "shop/destroy_item.h"
#include "shop/dynamic_cellsize.h"
#include "shop/set_shop_string.h"
#include "shop/show_item.h"
#include "shop/show_menu.h"

namespace game::shop {

// Each component type is paired with the name scene files use for it, so changing a string here
// breaks the scenes that still carry the old name.
void register_components(engine::ComponentRegistry& registry) {
  registry.add<show_item>("show_item");
  registry.add<show_menu>("show_menu");
  registry.add<set_shop_string>("set_shop_string");
  registry.add<destroy_item>("destroy_item");
  registry.add<dynamic_cellsize>("dynamic_cellsize");
}

}  // namespace game::shop
