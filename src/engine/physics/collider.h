// Colliders: a box or a sphere in its object's space, solid or a trigger, on a layer. Each
// answers its world bounding box, a ray cast against itself alone and its world shape.
#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/physics/geometry.h"

namespace engine::physics {

class Rigidbody;

// A box in world space: centre, half extents along its own axes, and those axes.
struct OrientedBox {
  glm::vec3 center{0.0f};
  glm::vec3 half{0.5f};
  glm::mat3 axes{1.0f};  // columns: the box's x, y and z axes in world space
};

struct WorldSphere {
  glm::vec3 center{0.0f};
  float radius = 0.5f;
};

class Collider : public Component {
 public:
  bool is_trigger = false;
  int layer = 0;  // 0..31

  // The box around the collider in world space.
  virtual Aabb bounds() const = 0;
  // The first point where `ray` enters the collider within `max_distance`; none when the ray
  // starts inside it, misses it or reaches it farther away.
  virtual std::optional<RaycastHit> raycast(const Ray& ray, float max_distance) const = 0;
  // Shape volume in world units, and its centre in world space.
  virtual float volume() const = 0;
  virtual glm::vec3 world_center() const = 0;
  // Inertia tensor of the solid shape with mass `mass`, about its own centre, in its own axes
  // (diagonal), scaled as in the world.
  virtual glm::vec3 unit_inertia_diagonal(float mass) const = 0;

  // The rigid body this collider moves with: on its own object or the nearest parent.
  Rigidbody* attached_rigidbody() const;

 protected:
  // Throws std::invalid_argument when the layer is outside 0..31.
  void check_layer() const;
};

class BoxCollider : public Collider {
 public:
  std::string_view type_name() const override { return "BoxCollider"; }
  // Settings: {"center": [x, y, z], "size": [x, y, z], "is_trigger": bool, "layer": 0..31}.
  void configure(const nlohmann::json& settings) override;

  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  OrientedBox world_box() const;
  Aabb bounds() const override;
  std::optional<RaycastHit> raycast(const Ray& ray, float max_distance) const override;
  float volume() const override;
  glm::vec3 world_center() const override { return world_box().center; }
  glm::vec3 unit_inertia_diagonal(float mass) const override;
};

class SphereCollider : public Collider {
 public:
  std::string_view type_name() const override { return "SphereCollider"; }
  // Settings: {"center": [x, y, z], "radius": r, "is_trigger": bool, "layer": 0..31}.
  void configure(const nlohmann::json& settings) override;

  glm::vec3 center{0.0f};
  float radius = 0.5f;

  // The radius grows with the largest of the object's three scales.
  WorldSphere world_sphere() const;
  Aabb bounds() const override;
  std::optional<RaycastHit> raycast(const Ray& ray, float max_distance) const override;
  float volume() const override;
  glm::vec3 world_center() const override { return world_sphere().center; }
  glm::vec3 unit_inertia_diagonal(float mass) const override;
};

}  // namespace engine::physics
