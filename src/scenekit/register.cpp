// Registration of the shared scene behaviours.
#include "scenekit/register.h"

#include "scenekit/camera_resolution.h"
#include "scenekit/error_layer.h"
#include "scenekit/fixed_frame.h"
#include "scenekit/transaction.h"

namespace game::scenekit {

// Ties scene-file names to the classes that implement them. Registering error_layer here as well
// lets the shared error layer's button work in scenes including it.
void register_components(engine::ComponentRegistry& registry) {
  registry.add<fixed_frame>("fixed_frame");
  registry.add<camera_resolution>("camera_resolution");
  registry.add<transaction>("transaction");
  registry.add<error_layer>("error_layer");
}

}  // namespace game::scenekit
