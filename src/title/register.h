// Registers the title components by their scene-file names.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::title {

// "touch_to_play", "logo", "transaction", "fixed_frame" and "camera_resolution".
void register_components(engine::ComponentRegistry& registry);

}  // namespace game::title
