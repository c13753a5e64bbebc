// Registers the shop and rig-screen components by their scene-file names.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::shop {

// "show_item", "show_menu", "set_shop_string", "destroy_item", "dynamic_cellsize".
void register_components(engine::ComponentRegistry& registry);

}  // namespace game::shop
