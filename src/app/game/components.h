// Every component kind of the game, registered by its scene-file name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace app::game {

void register_all_components(engine::ComponentRegistry& registry);

}  // namespace app::game
