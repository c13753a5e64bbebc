// Registration of the sea's components under their scene-file names.
#pragma once

#include "engine/core/component.h"

namespace game::sea {

// Registers "Ocean", "OceanCamera", "BuoyancyForce", "FluidVolume", "OceanFluidVolume",
// "CustomFluidVolume", "SetCenterOfMass", "CausticsImageEffect" and "ocean_value_setting".
void register_components(engine::ComponentRegistry& registry);

}  // namespace game::sea
