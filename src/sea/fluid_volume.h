// Fluids a buoyant body can float in: an object with a trigger collider and one of these.
// FluidVolume is flat at the object's height; OceanFluidVolume follows the sea's waves;
// CustomFluidVolume rolls with two fixed sine waves.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace game::sea {

class Ocean;

class FluidVolume : public engine::Component {
 public:
  std::string_view type_name() const override { return "FluidVolume"; }
  // Settings: {"density", "rigidbodyDrag", "rigidbodyAngularDrag"}.
  void configure(const nlohmann::json& settings) override;
  void start() override;
  void update() override;

  // The surface height above the point's horizontal position.
  virtual float GetHeightAt(glm::vec3 point) const;
  glm::vec3 ProjectPointOntoSurface(glm::vec3 point) const { return {point.x, GetHeightAt(point), point.z}; }

  float density = 1000;            // kg/m³, used when the body does not derive its own
  float rigidbodyDrag = 1;         // added to a submerged body's drag (times its drag scalar)
  float rigidbodyAngularDrag = 1;  // added to a submerged body's angular drag

 protected:
  void read_surface_height();
  float surfaceHeight = 0;
};

class OceanFluidVolume : public FluidVolume {
 public:
  std::string_view type_name() const override { return "OceanFluidVolume"; }
  // Finds the sea on the same object (instead of the flat surface's start).
  void start() override;
  // The sea's wave height; flat at the object's height when the object has no sea.
  float GetHeightAt(glm::vec3 point) const override;
  Ocean* ocean = nullptr;
};

class CustomFluidVolume : public FluidVolume {
 public:
  std::string_view type_name() const override { return "CustomFluidVolume"; }
  // surfaceHeight + 0.8 sin(t + 0.5 x) + 0.2 sin(t + 0.5 z), t the seconds since start.
  float GetHeightAt(glm::vec3 point) const override;
};

}  // namespace game::sea
