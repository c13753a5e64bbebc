// Registers the fishing scene's components by their scene-file names.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::fishing {

// "print_buoy_pos", "show_delete_item", "hit_effect", "text_ani", "image_ani", "ani_object",
// "sound" and "play_sound".
void register_components(engine::ComponentRegistry& registry);

}  // namespace game::fishing
