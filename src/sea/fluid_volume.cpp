// Flat, sea and sine-wave fluid surfaces.
#include "sea/fluid_volume.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component_settings.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "sea/ocean.h"

namespace game::sea {

// Answers how high the fluid stands at a world point, which buoyancy asks once per ray column. The
// base class caches its object's height at start and on each update, and the variants inherit that
// update, so their base level follows a moving object too.
void FluidVolume::configure(const nlohmann::json& s) {
  static const engine::ComponentSettings<FluidVolume> kSettings({
      engine::setting("density", &FluidVolume::density),
      engine::setting("rigidbodyDrag", &FluidVolume::rigidbodyDrag),
      engine::setting("rigidbodyAngularDrag", &FluidVolume::rigidbodyAngularDrag),
  });
  kSettings.apply(*this, s);
}

void FluidVolume::read_surface_height() { surfaceHeight = object().transform().position().y; }
void FluidVolume::start() { read_surface_height(); }
void FluidVolume::update() { read_surface_height(); }
float FluidVolume::GetHeightAt(glm::vec3) const { return surfaceHeight; }

void OceanFluidVolume::start() {
  ocean = object().get_component<Ocean>();
  read_surface_height();  // the flat fallback when the object has no sea
}

float OceanFluidVolume::GetHeightAt(glm::vec3 point) const {
  return ocean ? ocean->GetHeightAt(point) : FluidVolume::GetHeightAt(point);
}

// Stays within 1 of surfaceHeight, as the amplitudes add up to 0.8 + 0.2. At t = 0 and p = (pi, 0,
// 0) the result is surfaceHeight + 0.8.
float CustomFluidVolume::GetHeightAt(glm::vec3 p) const {
  const auto t = static_cast<float>(engine().clock().time_since_start());
  return surfaceHeight + 0.8f * std::sin(t + 0.5f * p.x) + 0.2f * std::sin(t + 0.5f * p.z);
}

}  // namespace game::sea
