// Rigid-body state, forces and the semi-implicit Euler step with per-step damping.
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/component_settings.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace engine::physics {

// Gathers forces and torques between steps and turns them into motion once per fixed step.
// add_force and add_torque only add to the pending vectors, and integrate later spends and clears
// them, so several calls within one step sum up. The centre of mass and the inertia tensor are
// worked out from colliders() on each call rather than cached, so a changed collider counts from
// the next use.
void Rigidbody::configure(const nlohmann::json& s) {
  static const ComponentSettings<Rigidbody> kSettings({
      setting("mass", &Rigidbody::mass),
      setting("drag", &Rigidbody::drag),
      setting("angular_drag", &Rigidbody::angular_drag),
      setting("use_gravity", &Rigidbody::use_gravity),
      setting("is_kinematic", &Rigidbody::is_kinematic),
      setting("max_angular_velocity", &Rigidbody::max_angular_velocity),
      setting("center_of_mass", &Rigidbody::set_center_of_mass),
      setting("velocity", &Rigidbody::velocity),
  });
  kSettings.apply(*this, s);
  // Written as a negated test so that NaN is refused along with zero and negative mass; add_force
  // divides by this value.
  if (!(mass > 0)) throw std::invalid_argument("Rigidbody.mass must be more than 0");
  if (drag < 0 || angular_drag < 0)
    throw std::invalid_argument("Rigidbody drag and angular_drag must not be negative");
}

std::vector<Collider*> Rigidbody::colliders() const {
  std::vector<Collider*> out;
  // The attached_rigidbody test drops colliders that belong to a nested body, and triggers are
  // left out so that they add no mass or inertia.
  object().visit([&](Object& o) {
    for (auto& c : o.components())
      if (auto* col = dynamic_cast<Collider*>(c.get());
          col && !col->is_trigger && col->attached_rigidbody() == this)
        out.push_back(col);
  });
  return out;
}

glm::vec3 Rigidbody::center_of_mass() const {
  if (com_set_) return com_local_;
  const std::vector<Collider*> cols = colliders();
  float total = 0;
  glm::vec3 sum(0.0f);
  for (Collider* c : cols) {
    // The floor gives a collider without volume a tiny weight, so total is zero only when there
    // are no colliders. Volumes 1 and 3 centred at x = 0 and x = 4 give 12 / 4 = 3.
    const float v = std::max(c->volume(), 1e-9f);
    sum += c->world_center() * v;
    total += v;
  }
  if (total <= 0) return glm::vec3(0.0f);
  const Transform& t = object().transform();
  // Undoes position and rotation but not scale, the exact reverse of world_center_of_mass.
  return glm::inverse(t.rotation()) * (sum / total - t.position());
}

void Rigidbody::set_center_of_mass(glm::vec3 local) {
  com_local_ = local;
  com_set_ = true;
}

glm::vec3 Rigidbody::world_center_of_mass() const {
  const Transform& t = object().transform();
  return t.position() + t.rotation() * center_of_mass();
}

void Rigidbody::add_force(glm::vec3 f, ForceMode mode) {
  // Mass is divided out here, so the mass at the time of the call counts. With 2 kg and a 0.02 s
  // step, 10 as Force adds 5 m/s² and so 0.1 m/s, while 10 as Impulse adds 5 m/s.
  switch (mode) {
    case ForceMode::Force:
      pending_accel_ += f / mass;
      break;
    case ForceMode::Acceleration:
      pending_accel_ += f;
      break;
    case ForceMode::Impulse:
      pending_dv_ += f / mass;
      break;
    case ForceMode::VelocityChange:
      pending_dv_ += f;
      break;
  }
}

void Rigidbody::add_torque(glm::vec3 t, ForceMode mode) {
  // Torque and angular impulse are stored undivided, because the inertia tensor they need is only
  // worked out in integrate.
  switch (mode) {
    case ForceMode::Force:
      pending_torque_ += t;
      break;
    case ForceMode::Acceleration:
      pending_ang_accel_ += t;
      break;
    case ForceMode::Impulse:
      pending_ang_impulse_ += t;
      break;
    case ForceMode::VelocityChange:
      pending_dw_ += t;
      break;
  }
}

void Rigidbody::add_force_at_position(glm::vec3 f, glm::vec3 p, ForceMode mode) {
  add_force(f, mode);
  const glm::vec3 torque = glm::cross(p - world_center_of_mass(), f);
  // Acceleration and velocity change ignore mass, so their turn is per unit mass too.
  add_torque(torque, mode);
}

glm::vec3 Rigidbody::point_velocity(glm::vec3 p) const {
  return velocity + glm::cross(angular_velocity, p - world_center_of_mass());
}

glm::mat3 Rigidbody::world_inertia_tensor() const {
  const std::vector<Collider*> cols = colliders();
  const glm::vec3 com = world_center_of_mass();
  if (cols.empty()) return glm::mat3(mass / 6.0f);  // a unit cube
  float total = 0;
  for (Collider* c : cols) total += std::max(c->volume(), 1e-9f);
  glm::mat3 inertia(0.0f);
  for (Collider* c : cols) {
    // Mass is shared out by volume with the same floor as in total, so the shares add up to mass.
    const float m = mass * std::max(c->volume(), 1e-9f) / total;
    const glm::mat3 r = glm::mat3_cast(c->object().transform().rotation());
    const glm::vec3 diag = c->unit_inertia_diagonal(m);
    glm::mat3 own = r * glm::mat3(glm::vec3(diag.x, 0, 0), glm::vec3(0, diag.y, 0), glm::vec3(0, 0, diag.z)) *
                    glm::transpose(r);
    const glm::vec3 d = c->world_center() - com;
    // Parallel axis theorem: moves the collider's inertia from its own centre to the body's. For m
    // = 3 and d = (2, 0, 0) it adds 12 about y and z and nothing about x.
    own += m * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
    inertia += own;
  }
  return inertia;
}

void Rigidbody::integrate(float dt, glm::vec3 gravity) {
  const glm::vec3 accel = pending_accel_, dv = pending_dv_;
  const glm::vec3 torque = pending_torque_, ang_impulse = pending_ang_impulse_;
  const glm::vec3 ang_accel = pending_ang_accel_, dw = pending_dw_;
  // Cleared before the kinematic return, so forces given to a kinematic body do not pile up and
  // burst out when the flag is turned off.
  pending_accel_ = pending_dv_ = pending_torque_ = pending_ang_impulse_ = pending_ang_accel_ = pending_dw_ =
      glm::vec3(0.0f);
  if (is_kinematic) {
    velocity = angular_velocity = glm::vec3(0.0f);
    return;
  }
  Transform& t = object().transform();
  const glm::vec3 com_local = center_of_mass();
  const glm::vec3 com = t.position() + t.rotation() * com_local;

  // Velocity changes before the position uses it, which makes the step semi-implicit. Only the
  // accelerations are scaled by dt; dv already is a change of velocity.
  velocity += (accel + (use_gravity ? gravity : glm::vec3(0.0f))) * dt + dv;
  const glm::mat3 inv_inertia = glm::inverse(world_inertia_tensor());
  angular_velocity += inv_inertia * (torque * dt + ang_impulse) + ang_accel * dt + dw;

  // Clamped so that strong drag stops the body instead of reversing it: drag 60 at dt 0.02 would
  // give a factor of -0.2.
  velocity *= std::max(0.0f, 1.0f - drag * dt);
  angular_velocity *= std::max(0.0f, 1.0f - angular_drag * dt);
  const float w = glm::length(angular_velocity);
  if (w > max_angular_velocity && w > 0) angular_velocity *= max_angular_velocity / w;

  // Move the centre of mass, turn about it, and place the object accordingly.
  const glm::vec3 new_com = com + velocity * dt;
  glm::quat rot = t.rotation();
  const float angle = glm::length(angular_velocity) * dt;
  // Without a turn there is no axis, and the division would give NaN. Multiplying on the left
  // turns about world axes, as angular_velocity is in world space.
  if (angle > 0)
    rot = glm::normalize(glm::angleAxis(angle, angular_velocity / glm::length(angular_velocity)) * rot);
  t.set_rotation(rot);
  // Needs the new rotation and the com_local taken before the turn, so that the centre of mass
  // lands exactly on new_com.
  t.set_position(new_com - rot * com_local);
}

}  // namespace engine::physics
