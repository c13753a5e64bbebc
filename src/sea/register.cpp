// Registration of the sea's components.
#include "sea/register.h"

#include "sea/buoyancy_force.h"
#include "sea/caustics_image_effect.h"
#include "sea/fluid_volume.h"
#include "sea/ocean.h"
#include "sea/ocean_camera.h"
#include "sea/ocean_value_setting.h"
#include "sea/sea_quality_pick.h"

namespace game::sea {

// Scene files refer to a component by the string, not by the class. When a class is renamed its
// string has to stay, or scenes that use the old name no longer find it.
void register_components(engine::ComponentRegistry& registry) {
  registry.add<Ocean>("Ocean");
  registry.add<OceanCamera>("OceanCamera");
  registry.add<BuoyancyForce>("BuoyancyForce");
  registry.add<FluidVolume>("FluidVolume");
  registry.add<OceanFluidVolume>("OceanFluidVolume");
  registry.add<CustomFluidVolume>("CustomFluidVolume");
  registry.add<SetCenterOfMass>("SetCenterOfMass");
  registry.add<CausticsImageEffect>("CausticsImageEffect");
  registry.add<ocean_value_setting>("ocean_value_setting");
  registry.add<sea_quality_pick>("sea_quality_pick");
}

}  // namespace game::sea
