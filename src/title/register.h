// Registers the title components by their scene-file names.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::title {

// "touch_to_play" and "logo".
void register_components(engine::ComponentRegistry& registry);

}  // namespace game::title
