// Registration of the diagnostics components.
#include "diag/register.h"

#include "diag/new_behaviour_script.h"
#include "diag/show_fps.h"

namespace game::diag {

void register_components(engine::ComponentRegistry& registry) {
  registry.add<show_fps>("show_fps");
  registry.add<NewBehaviourScript>("NewBehaviourScript");
}

}  // namespace game::diag
