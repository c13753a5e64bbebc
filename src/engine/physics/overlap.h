// Whether two collider shapes overlap (touching counts), for trigger events.
#pragma once

#include "engine/physics/collider.h"

namespace engine::physics {

bool boxes_overlap(const OrientedBox& a, const OrientedBox& b);
bool sphere_box_overlap(const WorldSphere& s, const OrientedBox& b);
bool spheres_overlap(const WorldSphere& a, const WorldSphere& b);
// Any pair of box and sphere colliders.
bool colliders_overlap(const Collider& a, const Collider& b);

}  // namespace engine::physics
