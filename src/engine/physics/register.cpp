// Registration of the physics components.
#include "engine/physics/register.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

// Ties each physics component type to the string that stands for it in the given registry, keeping
// no state itself.
void register_components(ComponentRegistry& registry) {
  registry.add<Rigidbody>("Rigidbody");
  registry.add<BoxCollider>("BoxCollider");
  registry.add<SphereCollider>("SphereCollider");
}

}  // namespace engine::physics
