// A rigid body: mass, drag and angular drag, centre of mass, gravity, the kinematic flag,
// velocities, and forces, torques and impulses (also at a world point). The physics world
// integrates it every fixed step; its colliders are those on its object and on children
// without a rigid body of their own.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine::physics {

class Collider;

enum class ForceMode {
  Force,           // newtons, spread over the step: dv = F / m × dt
  Acceleration,    // m/s², spread over the step, mass ignored
  Impulse,         // newton seconds, at once: dv = J / m
  VelocityChange,  // m/s, at once, mass ignored
};

class Rigidbody : public Component {
 public:
  static constexpr float kDefaultMaxAngularVelocity = 7.0f;  // rad/s

  std::string_view type_name() const override { return "Rigidbody"; }
  // Settings: {"mass", "drag", "angular_drag", "use_gravity", "is_kinematic",
  // "center_of_mass": [x, y, z], "velocity": [x, y, z], "max_angular_velocity"}.
  void configure(const nlohmann::json& settings) override;

  float mass = 1.0f;           // kg, > 0
  float drag = 0.0f;           // per second: each step v *= max(0, 1 - drag × dt)
  float angular_drag = 0.05f;  // per second: each step ω *= max(0, 1 - angular_drag × dt)
  bool use_gravity = true;
  bool is_kinematic = false;  // moved by its transform only; forces are ignored
  float max_angular_velocity = kDefaultMaxAngularVelocity;
  glm::vec3 velocity{0.0f};          // m/s, world
  glm::vec3 angular_velocity{0.0f};  // rad/s, world

  // Centre of mass relative to the object's position, along its rotated (unscaled) axes.
  // Until set, the volume-weighted centre of the body's colliders (the origin without any).
  glm::vec3 center_of_mass() const;
  void set_center_of_mass(glm::vec3 local);
  void reset_center_of_mass() { com_set_ = false; }
  glm::vec3 world_center_of_mass() const;

  void add_force(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void add_torque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  // A force at a world point: the force plus the torque (point - centre of mass) × force.
  void add_force_at_position(glm::vec3 force, glm::vec3 world_point, ForceMode mode = ForceMode::Force);
  // The velocity of a world point moving with the body.
  glm::vec3 point_velocity(glm::vec3 world_point) const;

  // The body's colliders, and its world inertia tensor about the centre of mass.
  std::vector<Collider*> colliders() const;
  glm::mat3 world_inertia_tensor() const;

  // One fixed step of `dt_s` under `gravity` (called by the physics world).
  void integrate(float dt_s, glm::vec3 gravity);

 private:
  bool com_set_ = false;
  glm::vec3 com_local_{0.0f};
  glm::vec3 pending_accel_{0.0f};        // m/s² for the next step
  glm::vec3 pending_dv_{0.0f};           // m/s at the next step
  glm::vec3 pending_torque_{0.0f};       // N·m for the next step
  glm::vec3 pending_ang_impulse_{0.0f};  // N·m·s at the next step
  glm::vec3 pending_ang_accel_{0.0f};    // rad/s² for the next step
  glm::vec3 pending_dw_{0.0f};           // rad/s at the next step
};

}  // namespace engine::physics
