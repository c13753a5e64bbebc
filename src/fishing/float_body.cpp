// The float's buoyancy weight factor.
#include "fishing/float_body.h"

#include "engine/core/object.h"

namespace game::fishing {

void set_float_weight_factor(engine::Object& float_object, float factor) {
  (void)float_object;
  (void)factor;  // PENDING: BuoyancyForce
}

}  // namespace game::fishing
