// Registration of the physics components under their scene-file names.
#pragma once

#include "engine/core/component.h"

namespace engine::physics {

// Registers "Rigidbody", "BoxCollider" and "SphereCollider".
void register_components(ComponentRegistry& registry);

}  // namespace engine::physics
