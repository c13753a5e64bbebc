// Registration of the lobby components.
#include "lobby/register.h"

#include "lobby/back_keys.h"
#include "lobby/change_scene.h"
#include "lobby/now_location.h"
#include "lobby/share_manager.h"
#include "lobby/titled_screen.h"

namespace game::lobby {

// Adds the lobby's components to the registry under text names. The names matter to callers:
// now_location, for one, reaches change_scene by that text when it opens the beginner course.
void register_components(engine::ComponentRegistry& registry) {
  registry.add<now_location>("now_location");
  registry.add<change_scene>("change_scene");
  registry.add<share_manager>("share_manager");
  registry.add<exit_game>("exit_game");
  registry.add<ready_exit>("ready_exit");
  registry.add<shop_exit>("shop_exit");
  registry.add<titled_screen>("titled_screen");
}

}  // namespace game::lobby
