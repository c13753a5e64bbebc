// The float's physical body as the rig sees it: the buoyancy weight factor the simulation
// changes to make the float ride higher or lower.
#pragma once

namespace engine {
class Object;
}

namespace game::fishing {

// Sets the weight factor of the BuoyancyForce on `float_object` (nothing when it has none).
void set_float_weight_factor(engine::Object& float_object, float factor);

}  // namespace game::fishing
