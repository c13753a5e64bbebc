// Registers the diagnostics components by their scene-file names.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::diag {

// "show_fps" and "NewBehaviourScript".
void register_components(engine::ComponentRegistry& registry);

}  // namespace game::diag
