// Registers the lobby and navigation components by their scene-file names.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::lobby {

// "now_location", "change_scene", "share_manager", "exit_game", "ready_exit", "shop_exit",
// "titled_screen".
void register_components(engine::ComponentRegistry& registry);

}  // namespace game::lobby
