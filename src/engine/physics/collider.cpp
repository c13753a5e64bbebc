// Box and sphere colliders: world shapes, bounding boxes, ray casts and scene-file settings.
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component_settings.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

// Turns box and sphere components into world-space shapes and answers bounds, ray, volume and
// inertia queries on them. Each query derives its shape afresh through world_box() or
// world_sphere(), so no copy here can go stale when the object moves. Ray distances are world
// distances only for a unit direction. The configure() methods apply the settings before checking
// them, so a failed check leaves the rejected values in the fields. The body lookup climbs from
// the collider's own object through its parents and gives null when none has one.
Rigidbody* Collider::attached_rigidbody() const {
  for (Object* o = &object(); o; o = o->parent())
    if (auto* rb = o->get_component<Rigidbody>()) return rb;
  return nullptr;
}

void Collider::check_layer() const {
  if (layer < 0 || layer > 31)
    throw std::invalid_argument(std::string(type_name()) + ".layer must be 0 to 31");
}

namespace {

// A collider's settings: its shape's two, then those every collider takes.
template <class C>
ComponentSettings<C> collider_settings(SettingEntry<C> shape, SettingEntry<C> extent) {
  return ComponentSettings<C>({std::move(shape), std::move(extent),
                               setting("is_trigger", &Collider::is_trigger),
                               setting("layer", &Collider::layer)});
}

}  // namespace

// ---- Box ----

void BoxCollider::configure(const nlohmann::json& s) {
  // Built on the first call and shared by every box, as it holds member pointers and no object's
  // values.
  static const auto kSettings = collider_settings<BoxCollider>(setting("center", &BoxCollider::center),
                                                               setting("size", &BoxCollider::size));
  kSettings.apply(*this, s);
  check_layer();
  if (size.x < 0 || size.y < 0 || size.z < 0)
    throw std::invalid_argument("BoxCollider.size must not be negative");
}

OrientedBox BoxCollider::world_box() const {
  const Transform& t = object().transform();
  const glm::vec3 scale = t.lossy_scale();
  OrientedBox b;
  b.center = t.transform_point(center);
  // The absolute value keeps half extents positive under a mirrored scale: size 2 with scale -3
  // gives 3.
  b.half = glm::abs(size * scale) * 0.5f;
  b.axes = glm::mat3_cast(t.rotation());
  return b;
}

Aabb BoxCollider::bounds() const {
  const OrientedBox b = world_box();
  glm::vec3 e(0.0f);
  // Adds up how far each box axis reaches along the world axes. A unit cube turned 45 degrees
  // about Y reaches 0.5 * 0.707 twice, about 0.707, along X.
  for (int k = 0; k < 3; ++k) e += glm::abs(b.axes[k]) * b.half[k];
  return {b.center - e, b.center + e};
}

std::optional<RaycastHit> BoxCollider::raycast(const Ray& ray, float max_distance) const {
  const OrientedBox b = world_box();
  // Slab test in the box's own axes: distances along the ray stay world distances.
  const glm::vec3 o = glm::transpose(b.axes) * (ray.origin - b.center);
  // The axes are orthonormal, so the transpose undoes the rotation and keeps the direction's
  // length.
  const glm::vec3 d = glm::transpose(b.axes) * ray.direction;
  // The ray is inside the box between the latest entry and the earliest exit over the three slabs.
  float t_enter = -std::numeric_limits<float>::infinity(), t_exit = std::numeric_limits<float>::infinity();
  int enter_axis = -1;
  float enter_sign = 0;
  for (int k = 0; k < 3; ++k) {
    // A ray parallel to a slab never crosses its faces: it misses if it starts outside, otherwise
    // this axis sets no limit. Skipping it also avoids dividing by almost zero.
    if (std::abs(d[k]) < 1e-12f) {
      if (o[k] < -b.half[k] || o[k] > b.half[k]) return std::nullopt;
      continue;
    }
    float t0 = (-b.half[k] - o[k]) / d[k], t1 = (b.half[k] - o[k]) / d[k];
    float sign = -1;  // entering through the face on the negative side
    // A negative direction meets the positive face first. With o = 5, half = 1 and d = -1, t0 = 6
    // and t1 = 4 are swapped, and the normal points along the positive axis.
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1;
    }
    if (t0 > t_enter) {
      t_enter = t0;
      enter_axis = k;
      enter_sign = sign;
    }
    t_exit = std::min(t_exit, t1);
    if (t_enter > t_exit) return std::nullopt;
  }
  // No axis is set when all direction components are near zero. A negative entry means the ray
  // starts inside or the box lies behind it.
  if (enter_axis < 0 || t_enter < 0 || t_enter > max_distance) return std::nullopt;
  RaycastHit hit;
  hit.distance = t_enter;
  hit.point = ray.origin + ray.direction * t_enter;
  hit.normal = b.axes[enter_axis] * enter_sign;
  return hit;
}

float BoxCollider::volume() const {
  const OrientedBox b = world_box();
  return 8.0f * b.half.x * b.half.y * b.half.z;
}

glm::vec3 BoxCollider::unit_inertia_diagonal(float mass) const {
  // The formula takes full edge lengths: mass 12 with edges 1, 2, 3 gives (13, 10, 5).
  const glm::vec3 s = world_box().half * 2.0f;
  return mass / 12.0f * glm::vec3(s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y);
}

// ---- Sphere ----

void SphereCollider::configure(const nlohmann::json& s) {
  static const auto kSettings = collider_settings<SphereCollider>(setting("center", &SphereCollider::center),
                                                                  setting("radius", &SphereCollider::radius));
  kSettings.apply(*this, s);
  check_layer();
  if (radius < 0) throw std::invalid_argument("SphereCollider.radius must not be negative");
}

WorldSphere SphereCollider::world_sphere() const {
  const Transform& t = object().transform();
  const glm::vec3 s = glm::abs(t.lossy_scale());
  // A sphere stays round under uneven scale: radius 0.5 with scale (1, -4, 2) becomes 2.
  return {t.transform_point(center), radius * std::max({s.x, s.y, s.z})};
}

Aabb SphereCollider::bounds() const {
  const WorldSphere s = world_sphere();
  return {s.center - glm::vec3(s.radius), s.center + glm::vec3(s.radius)};
}

std::optional<RaycastHit> SphereCollider::raycast(const Ray& ray, float max_distance) const {
  const WorldSphere s = world_sphere();
  const glm::vec3 m = ray.origin - s.center;
  const float b = glm::dot(m, ray.direction);
  // Zero on the surface, so a ray starting exactly there gets no hit.
  const float c = glm::dot(m, m) - s.radius * s.radius;
  if (c <= 0) return std::nullopt;  // starts inside
  // Half-form discriminant for a unit direction. From 5 units away, straight at a radius 1 sphere,
  // b = -5, c = 24 and disc = 1, so t = 4.
  const float disc = b * b - c;
  // The origin is outside by now, so b > 0 means the ray is heading away.
  if (b > 0 || disc < 0) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  if (t < 0 || t > max_distance) return std::nullopt;
  RaycastHit hit;
  hit.distance = t;
  hit.point = ray.origin + ray.direction * t;
  // A zero radius would divide by zero, so the normal faces back along the ray.
  hit.normal = s.radius > 0 ? (hit.point - s.center) / s.radius : -ray.direction;
  return hit;
}

float SphereCollider::volume() const {
  const float r = world_sphere().radius;
  return 4.0f / 3.0f * 3.14159265f * r * r * r;
}

glm::vec3 SphereCollider::unit_inertia_diagonal(float mass) const {
  const float r = world_sphere().radius;
  return glm::vec3(0.4f * mass * r * r);
}

}  // namespace engine::physics
