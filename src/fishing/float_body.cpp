// The float's buoyancy weight factor, on the BuoyancyForce of the float's rigid body.
#include "fishing/float_body.h"

#include "engine/core/object.h"
#include "sea/buoyancy_force.h"

namespace game::fishing {

void set_float_weight_factor(engine::Object& float_object, float factor) {
  if (auto* buoyancy = float_object.get_component<sea::BuoyancyForce>()) buoyancy->SetWeightFactor(factor);
}

}  // namespace game::fishing
