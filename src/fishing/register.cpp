// Registration of the fishing components.
#include "fishing/register.h"

#include "engine/core/component.h"
#include "fishing/effects/ani_object.h"
#include "fishing/effects/hit_effect.h"
#include "fishing/effects/pulse.h"
#include "fishing/effects/sound.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/rig_view.h"
#include "fishing/show_delete_item.h"

namespace game::fishing {

// Ties component types to the names the registry knows them by, in one pass that keeps no state of
// its own. The strings must match the scene files, so renaming a class leaves its string as it is.
void register_components(engine::ComponentRegistry& registry) {
  registry.add<print_buoy_pos>("print_buoy_pos");
  registry.add<show_delete_item>("show_delete_item");
  registry.add<rig_view>("rig_view");
  registry.add<hit_effect>("hit_effect");
  registry.add<text_ani>("text_ani");
  registry.add<image_ani>("image_ani");
  registry.add<ani_object>("ani_object");
  registry.add<sound>("sound");
  registry.add<play_sound>("play_sound");
}

}  // namespace game::fishing
