// Buoyancy of a rigid body in a fluid: the body's collider is measured with an n × n grid of
// vertical rays, and every column under the surface gets an upward impulse at the body's
// underside, so the body floats, rolls and pitches on the waves. SetCenterOfMass places the
// body's centre of mass.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"

namespace engine::physics {
class Rigidbody;
}

namespace game::sea {

class FluidVolume;

enum class BuoyancyQuality { Low = 0, Medium = 1, High = 2, Custom = 3 };

// A box drawn by the debug view: centre, size and colour (RGBA 0..1), wire or filled.
struct DebugCube {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};
  glm::vec4 color{0.0f};
  bool wire = false;
};

// The settings and measurements every buoyancy component offers.
class IBuoyancyForce {
 public:
  virtual ~IBuoyancyForce() = default;
  virtual engine::physics::Collider* BuoyancyCollider() const = 0;
  virtual void SetBuoyancyCollider(engine::physics::Collider* collider) = 0;
  virtual BuoyancyQuality Quality() const = 0;
  virtual void SetQuality(BuoyancyQuality quality) = 0;
  virtual int Samples() const = 0;
  virtual void SetSamples(int samples) = 0;
  virtual bool UseWeighting() const = 0;
  virtual void SetUseWeighting(bool on) = 0;
  virtual float WeightFactor() const = 0;
  virtual void SetWeightFactor(float factor) = 0;
  virtual float DragScalar() const = 0;
  virtual void SetDragScalar(float scalar) = 0;
  virtual float AngularDragScalar() const = 0;
  virtual void SetAngularDragScalar(float scalar) = 0;
  virtual float NonfluidDrag() const = 0;
  virtual void SetNonfluidDrag(float drag) = 0;
  virtual float NonfluidAngularDrag() const = 0;
  virtual void SetNonfluidAngularDrag(float drag) = 0;
  virtual engine::physics::LayerMask IgnoreLayers() const = 0;
  virtual void SetIgnoreLayers(engine::physics::LayerMask mask) = 0;
  virtual bool DebugVisualization() const = 0;
  virtual void SetDebugVisualization(bool on) = 0;
  // Read only.
  virtual FluidVolume* GetFluidVolume() const = 0;
  virtual bool IsSubmerged() const = 0;
  virtual bool IsCompletelySubmerged() const = 0;
  virtual float Volume() const = 0;
  virtual float SubmergedVolume() const = 0;
};

class BuoyancyForce : public engine::Component, public IBuoyancyForce {
 public:
  static constexpr float BoundsExtentBias = 0.01f;
  static constexpr float WeightFactorBias = 0.0f;
  static constexpr int SampleCountAtQuality[3] = {3, 8, 16};

  BuoyancyForce();
  std::string_view type_name() const override { return "BuoyancyForce"; }
  // Settings: {"Quality": "Low" | "Medium" | "High" | "Custom", "Samples", "UseWeighting",
  // "WeightFactor", "DragScalar", "AngularDragScalar", "IgnoreLayers" (mask), "DebugVisualization"}.
  // The measured collider is the first solid collider of the object.
  void configure(const nlohmann::json& settings) override;
  void start() override;
  void fixed_update() override;
  void on_trigger_stay(engine::physics::Collider& other) override;
  void on_trigger_exit(engine::physics::Collider& other) override;

  engine::physics::Collider* BuoyancyCollider() const override { return buoyancyCollider; }
  void SetBuoyancyCollider(engine::physics::Collider* collider) override;
  BuoyancyQuality Quality() const override { return quality; }
  void SetQuality(BuoyancyQuality q) override;
  int Samples() const override { return sampleCount; }
  void SetSamples(int samples) override;
  bool UseWeighting() const override { return useWeighting; }
  void SetUseWeighting(bool on) override { useWeighting = on; }
  float WeightFactor() const override { return weightFactor; }
  void SetWeightFactor(float f) override { weightFactor = f; }
  float DragScalar() const override { return dragScalar; }
  void SetDragScalar(float s) override { dragScalar = s; }
  float AngularDragScalar() const override { return angularDragScalar; }
  void SetAngularDragScalar(float s) override { angularDragScalar = s; }
  float NonfluidDrag() const override { return nonfluidDrag; }
  void SetNonfluidDrag(float d) override { nonfluidDrag = d; }
  float NonfluidAngularDrag() const override { return nonfluidAngularDrag; }
  void SetNonfluidAngularDrag(float d) override { nonfluidAngularDrag = d; }
  engine::physics::LayerMask IgnoreLayers() const override { return ignoreLayers; }
  void SetIgnoreLayers(engine::physics::LayerMask m) override { ignoreLayers = m; }
  bool DebugVisualization() const override { return debugVisualization; }
  void SetDebugVisualization(bool on) override { debugVisualization = on; }
  FluidVolume* GetFluidVolume() const override { return fluidVolume; }
  bool IsSubmerged() const override { return isSubmerged; }
  bool IsCompletelySubmerged() const override { return isCompletelySubmerged; }
  float Volume() const override { return volume; }
  float SubmergedVolume() const override { return submergedVolume; }

  void SetSampleCount(int count);
  void ResetState();
  void UpdateState();
  void UpdateStateAndApplyImpulses();
  void BoundsToValues(const engine::physics::Aabb& bounds, engine::physics::Aabb& sampleBounds,
                      float& sampleSizeX, float& sampleSizeZ) const;
  void CalculateVolumeAndSubmergedVolume(const engine::physics::Aabb& sampleBounds, float sampleSizeX,
                                         float sampleSizeZ);
  void SetDrag();
  void ApplyImpulses(const engine::physics::Aabb& sampleBounds, float sampleSizeX, float sampleSizeZ);
  // The debug view: the sample box and one cube per column (empty unless debugVisualization,
  // a collider and a fluid).
  std::vector<DebugCube> DebugCubes() const;

  const std::vector<float>& SampleIntersections() const { return sampleIntersections; }
  const std::vector<float>& SampleVolumes() const { return sampleVolumes; }

 private:
  enum class Step { MeasureOnly, MeasureAndPush };
  void measure(Step step);
  void allocate();

  engine::physics::Collider* buoyancyCollider = nullptr;
  BuoyancyQuality quality = BuoyancyQuality::Medium;
  int sampleCount = SampleCountAtQuality[1];
  bool useWeighting = true;
  float weightFactor = 1.5f;
  float dragScalar = 1;
  float angularDragScalar = 1;
  engine::physics::LayerMask ignoreLayers = 0;
  bool debugVisualization = false;
  engine::physics::Rigidbody* rb = nullptr;
  float nonfluidDrag = 0;
  float nonfluidAngularDrag = 0;
  std::vector<float> sampleIntersections;
  std::vector<float> sampleVolumes;
  FluidVolume* fluidVolume = nullptr;
  bool isSubmerged = false;
  bool isCompletelySubmerged = false;
  float volume = 0;
  float submergedVolume = 0;
  engine::physics::Aabb lastSampleBounds_{};
  float lastSampleSizeX_ = 0, lastSampleSizeZ_ = 0;
};

// Places its rigid body's centre of mass at start.
class SetCenterOfMass : public engine::Component {
 public:
  std::string_view type_name() const override { return "SetCenterOfMass"; }
  // Settings: {"desiredCenterOfMass": [x, y, z]} in the body's local space.
  void configure(const nlohmann::json& settings) override;
  void start() override;
  // The debug view: a yellow wire sphere of radius 0.25 at the centre of mass.
  struct DebugSphere {
    glm::vec3 center;
    float radius;
    glm::vec4 color;
  };
  DebugSphere DebugView() const;
  glm::vec3 desiredCenterOfMass{0.0f};
};

}  // namespace game::sea
