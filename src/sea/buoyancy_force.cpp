// Buoyancy by vertical ray columns through the body's collider, the fluid it is in (found
// through trigger events), and the centre-of-mass helper.
#include "sea/buoyancy_force.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component_settings.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "sea/fluid_volume.h"

namespace game::sea {

namespace physics = engine::physics;

// Measures how much of a collider lies below a fluid surface and turns that into drag and upward
// impulses. Trigger callbacks pick the fluid, and each fixed step runs measure(), which builds the
// sample box, fills the per-column arrays, sets the drag and then pushes the body. The arrays are
// shared by measuring, pushing and the debug view, all indexed j + n * i, so they must be resized
// whenever sampleCount changes. A separate small component sets a body's centre of mass once at
// start.
BuoyancyForce::BuoyancyForce() { allocate(); }

void BuoyancyForce::allocate() {
  const auto n = static_cast<std::size_t>(sampleCount) * static_cast<std::size_t>(sampleCount);
  sampleIntersections.assign(n, 0.0f);
  sampleVolumes.assign(n, 0.0f);
}

void BuoyancyForce::configure(const nlohmann::json& s) {
  using engine::setting;
  static const engine::ComponentSettings<BuoyancyForce> kSettings({
      engine::custom_setting<BuoyancyForce>(
          "Quality",
          [](BuoyancyForce& b, const nlohmann::json& v, const std::string& where) {
            static const char* kNames[] = {"Low", "Medium", "High", "Custom"};
            std::string q;
            engine::read_setting(v, where, q);
            const auto* found = std::find(std::begin(kNames), std::end(kNames), q);
            if (found == std::end(kNames))
              throw std::invalid_argument(
                  where + " must be \"Low\", \"Medium\", \"High\" or \"Custom\", got \"" + q + "\"");
            // The position in kNames becomes the enum value, so the names must stay in the order
            // of BuoyancyQuality: "High" is at index 2, which is High.
            b.SetQuality(static_cast<BuoyancyQuality>(found - std::begin(kNames)));
          }),
      setting("Samples", &BuoyancyForce::SetSamples),
      setting("UseWeighting", &BuoyancyForce::SetUseWeighting),
      setting("WeightFactor", &BuoyancyForce::SetWeightFactor),
      setting("DragScalar", &BuoyancyForce::SetDragScalar),
      setting("AngularDragScalar", &BuoyancyForce::SetAngularDragScalar),
      setting("IgnoreLayers", &BuoyancyForce::SetIgnoreLayers),
      setting("DebugVisualization", &BuoyancyForce::SetDebugVisualization),
  });
  kSettings.apply(*this, s);
}

void BuoyancyForce::SetBuoyancyCollider(physics::Collider* collider) {
  if (collider == buoyancyCollider) return;
  buoyancyCollider = collider;
  UpdateState();
}

// A preset also sets the grid size: High gives 16, so 256 columns and up to 512 rays per
// measurement. Custom has no entry in SampleCountAtQuality and keeps the current count.
void BuoyancyForce::SetQuality(BuoyancyQuality q) {
  if (q == quality) return;
  quality = static_cast<BuoyancyQuality>(std::clamp(static_cast<int>(q), 0, 3));
  if (quality != BuoyancyQuality::Custom) SetSampleCount(SampleCountAtQuality[static_cast<int>(quality)]);
}

void BuoyancyForce::SetSamples(int samples) {
  if (samples == sampleCount) return;
  quality = BuoyancyQuality::Custom;
  SetSampleCount(samples);
}

// Resizes the arrays before measuring again, because the measurement writes n * n entries. Counts
// below 1 become 1, which also keeps the division by n in BoundsToValues valid.
void BuoyancyForce::SetSampleCount(int count) {
  const int c = std::max(1, count);
  if (c == sampleCount) return;
  sampleCount = c;
  allocate();
  UpdateState();
}

void BuoyancyForce::start() {
  rb = object().get_component<physics::Rigidbody>();
  // A collider set before start is kept; otherwise the first non-trigger one is taken, since a
  // trigger has no solid shape to float.
  if (!buoyancyCollider) {
    for (auto& c : object().components())
      if (auto* col = dynamic_cast<physics::Collider*>(c.get()); col && !col->is_trigger) {
        buoyancyCollider = col;
        break;
      }
  }
  allocate();
  // The body's own drag has to be read before UpdateState, because SetDrag overwrites it with the
  // sum of own and fluid drag.
  if (rb) {
    nonfluidDrag = rb->drag;
    nonfluidAngularDrag = rb->angular_drag;
  }
  UpdateState();
}

void BuoyancyForce::fixed_update() {
  // Looked up again each step, so a body that appears or goes away after start is noticed; without
  // one the measurement still runs, but nothing is pushed.
  rb = object().get_component<physics::Rigidbody>();
  UpdateStateAndApplyImpulses();
}

// The first accepted fluid stays in use until its own exit event, so overlapping fluids don't
// alternate. After that exit, a later stay event can select another one.
void BuoyancyForce::on_trigger_stay(physics::Collider& other) {
  if (fluidVolume) return;
  auto* fluid = other.object().get_component<FluidVolume>();
  if (!fluid || physics::mask_has(ignoreLayers, other.layer)) return;
  fluidVolume = fluid;
  UpdateState();
}

void BuoyancyForce::on_trigger_exit(physics::Collider& other) {
  if (!fluidVolume || other.object().get_component<FluidVolume>() != fluidVolume) return;
  fluidVolume = nullptr;
  UpdateState();
}

void BuoyancyForce::ResetState() {
  isSubmerged = isCompletelySubmerged = false;
  volume = submergedVolume = 0;
}

void BuoyancyForce::UpdateState() { measure(Step::MeasureOnly); }
void BuoyancyForce::UpdateStateAndApplyImpulses() { measure(Step::MeasureAndPush); }

void BuoyancyForce::measure(Step step) {
  // With no collider, fluid or owning object there is nothing to measure, so the public results go
  // back to zero and false.
  if (!buoyancyCollider || !fluidVolume || !attached()) {
    ResetState();
    return;
  }
  physics::Aabb box;
  float sx = 0, sz = 0;
  BoundsToValues(buoyancyCollider->bounds(), box, sx, sz);
  CalculateVolumeAndSubmergedVolume(box, sx, sz);
  // Needs the isSubmerged just measured; the impulses below likewise need the fresh volume and
  // column arrays.
  SetDrag();
  if (step == Step::MeasureAndPush) ApplyImpulses(box, sx, sz);
  lastSampleBounds_ = box;
  lastSampleSizeX_ = sx;
  lastSampleSizeZ_ = sz;
}

void BuoyancyForce::BoundsToValues(const physics::Aabb& bounds, physics::Aabb& sampleBounds,
                                   float& sampleSizeX, float& sampleSizeZ) const {
  // The bias adds 0.01 to each full size, 0.005 per side, so the rays start just outside the
  // collider rather than on its surface. A body 2 wide at 8 samples gives columns of 2.01 / 8 =
  // 0.25125.
  sampleBounds =
      physics::Aabb::from_center_size(bounds.center(), bounds.size() + glm::vec3(BoundsExtentBias));
  const float n = static_cast<float>(sampleCount);
  sampleSizeX = sampleBounds.size().x / n;
  sampleSizeZ = sampleBounds.size().z / n;
}

// Each column is cut at four heights above the box bottom: underside d1, water h, top side H - d2
// and box top H. With H = 2.01, d1 = d2 = 0.005 and h = 1.005, the solid part is 2.0 and the wet
// part 1.0, so half of that column is submerged. Gaps between the lowest and the highest hit count
// as solid.
void BuoyancyForce::CalculateVolumeAndSubmergedVolume(const physics::Aabb& box, float sx, float sz) {
  isSubmerged = false;
  // Assumed true until some hit column is dry or reaches above the water.
  isCompletelySubmerged = true;
  volume = submergedVolume = 0;
  const glm::vec3 m = box.min;
  const float H = box.size().y;
  const float A = sx * sz;
  const int n = sampleCount;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const auto idx = static_cast<std::size_t>(j + n * i);
      const glm::vec3 p =
          m + glm::vec3((static_cast<float>(i) + 0.5f) * sx, 0, (static_cast<float>(j) + 0.5f) * sz);
      const auto up = buoyancyCollider->raycast({p, {0, 1, 0}}, H);
      if (!up) {
        sampleIntersections[idx] = 0;
        // -1 marks a column that misses the collider, as opposed to 0 for a dry one; both are
        // passed over when impulses are applied.
        sampleVolumes[idx] = -1;
        continue;
      }
      const float d1 = up->distance;
      const auto down = buoyancyCollider->raycast({p + glm::vec3(0, H, 0), {0, -1, 0}}, H);
      const float d2 = down ? down->distance : 0.0f;
      // The water height is asked for per column, which lets a wave wet one side of the body more
      // than the other.
      const float h = fluidVolume->GetHeightAt(p) - m.y;
      float s = 0;
      if (d1 < h) {
        isSubmerged = true;
        if (h < H - d2) {
          s = h - d1;
          isCompletelySubmerged = false;
        } else {
          s = H - d2 - d1;
        }
      } else {
        isCompletelySubmerged = false;
      }
      volume += A * (H - d1 - d2);
      submergedVolume += A * s;
      sampleIntersections[idx] = d1;
      sampleVolumes[idx] = A * s;
    }
  // Covers the case where no ray hit anything, which would leave the initial true standing.
  if (!isSubmerged) isCompletelySubmerged = false;
  // Keeps the volume above zero, as ApplyImpulses divides by it when weighting is on.
  if (volume <= std::numeric_limits<float>::denorm_min())
    volume = std::numeric_limits<float>::denorm_min() + A * H;
}

// Sets drag from the stored base instead of adding to the current value, so repeated steps don't
// pile it up. One wet column is enough for the full fluid drag; it doesn't grow with depth.
void BuoyancyForce::SetDrag() {
  if (!rb) return;
  rb->drag = nonfluidDrag + (isSubmerged ? fluidVolume->rigidbodyDrag * dragScalar : 0.0f);
  rb->angular_drag =
      nonfluidAngularDrag + (isSubmerged ? fluidVolume->rigidbodyAngularDrag * angularDragScalar : 0.0f);
}

void BuoyancyForce::ApplyImpulses(const physics::Aabb& box, float sx, float sz) {
  if (!rb) return;
  const float g = physics::PhysicsWorld::gravity_of(engine()).y;
  const auto dt = static_cast<float>(engine().clock().fixed_delta_time());
  // Weighting ignores the fluid's density and picks one from the body, so full submersion lifts
  // weightFactor times its weight. With mass 10, volume 2 and factor 1.5, rho is 7.5, and lift
  // equals weight when 10 / 7.5 = 1.33 of the volume is under water.
  const float rho =
      useWeighting ? (weightFactor + WeightFactorBias) * rb->mass / volume : fluidVolume->density;
  const glm::vec3 m = box.min;
  const int n = sampleCount;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const auto idx = static_cast<std::size_t>(j + n * i);
      if (sampleVolumes[idx] <= 0) continue;
      const glm::vec3 at = m + glm::vec3((static_cast<float>(i) + 0.5f) * sx, sampleIntersections[idx],
                                         (static_cast<float>(j) + 0.5f) * sz);
      // Gravity's y is normally negative, so -g points the push upwards. Pushing at each column's
      // underside makes unevenly wet columns turn the body.
      rb->add_force_at_position({0, -g * dt * rho * sampleVolumes[idx], 0}, at, physics::ForceMode::Impulse);
    }
}

std::vector<DebugCube> BuoyancyForce::DebugCubes() const {
  std::vector<DebugCube> out;
  if (!debugVisualization || !buoyancyCollider || !fluidVolume) return out;
  // Uses the box of the last measurement, so that the cubes match the stored column values even if
  // the body has moved since.
  const physics::Aabb& box = lastSampleBounds_;
  out.push_back({box.center(), box.size(), {0, 0, 1, 1}, true});
  const int n = sampleCount;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const auto idx = static_cast<std::size_t>(j + n * i);
      const bool wet = sampleVolumes[idx] > 0;
      // A wet cube reaches from the box bottom to the collider's underside; other columns get a
      // flat tile 0.01 high.
      const float height = wet ? sampleIntersections[idx] : BoundsExtentBias;
      const glm::vec3 base = box.min + glm::vec3((static_cast<float>(i) + 0.5f) * lastSampleSizeX_, 0,
                                                 (static_cast<float>(j) + 0.5f) * lastSampleSizeZ_);
      out.push_back({base + glm::vec3(0, height * 0.5f, 0),
                     {0.9f * lastSampleSizeX_, height, 0.9f * lastSampleSizeZ_},
                     wet ? glm::vec4(1, 0, 0, 0.2f) : glm::vec4(0, 0, 1, 0.2f),
                     false});
    }
  return out;
}

void SetCenterOfMass::configure(const nlohmann::json& s) {
  static const engine::ComponentSettings<SetCenterOfMass> kSettings(
      {engine::setting("desiredCenterOfMass", &SetCenterOfMass::desiredCenterOfMass)});
  kSettings.apply(*this, s);
}

void SetCenterOfMass::start() {
  if (auto* rb = object().get_component<physics::Rigidbody>()) rb->set_center_of_mass(desiredCenterOfMass);
}

SetCenterOfMass::DebugSphere SetCenterOfMass::DebugView() const {
  const auto* rb = object().get_component<physics::Rigidbody>();
  // Without a body, the local offset is rotated and moved by the transform; scale is not applied.
  const glm::vec3 c =
      rb ? rb->world_center_of_mass()
         : object().transform().position() + object().transform().rotation() * desiredCenterOfMass;
  return {c, 0.25f, {1, 0.92f, 0.016f, 1}};
}

}  // namespace game::sea
