// Registers the behaviours every scene carries by their scene-file names.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::scenekit {

// "fixed_frame", "camera_resolution" and "transaction".
void register_components(engine::ComponentRegistry& registry);

}  // namespace game::scenekit
