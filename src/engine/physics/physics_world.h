// The physics world of an engine: after the components' fixed steps it integrates every
// shown rigid body, then sends trigger stay and exit events. It also answers ray casts
// against all colliders on a layer mask. Create one per engine; it adds itself to the frame.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"

namespace engine::physics {

inline constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};  // m/s²

class PhysicsWorld : public FrameSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world added to `engine`, or nullptr when it has none.
  static PhysicsWorld* of(const Engine& engine) { return engine.find_system<PhysicsWorld>(); }
  // Gravity of `engine`'s world, kDefaultGravity without one.
  static glm::vec3 gravity_of(const Engine& engine);

  glm::vec3 gravity = kDefaultGravity;

  // One physics step: integration, then trigger events. Called by the frame after the
  // components' fixed steps; tests may call it directly.
  void step(float dt_s);

  struct Hit {
    Collider* collider = nullptr;
    RaycastHit hit;
  };
  // The nearest collider on a layer of `mask` that the ray enters within `max_distance`.
  std::optional<Hit> raycast(const Ray& ray, float max_distance, LayerMask mask = kAllLayers,
                             bool hit_triggers = false) const;

  void on_fixed_step(double dt_s) override { step(static_cast<float>(dt_s)); }

 private:
  struct Pair {
    Collider* a;
    Collider* b;
    std::weak_ptr<void> a_alive, b_alive;
  };
  std::vector<Collider*> live_colliders() const;
  void send_trigger_events(const std::vector<Collider*>& colliders);

  Engine& engine_;
  std::vector<Pair> touching_;  // pairs that overlapped in the last step
};

}  // namespace engine::physics
