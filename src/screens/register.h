// Registration of the social and progress screens' controllers by their scene-file names.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::screens {

void register_components(engine::ComponentRegistry& registry);

}  // namespace game::screens
