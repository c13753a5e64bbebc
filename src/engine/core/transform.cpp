// Transform arithmetic over glm.
#include "engine/core/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"

namespace engine {

// Turns local position, rotation and scale into world values by walking up the parent chain on
// each call; no world value is cached, so a moved parent shows at once in its children. The world
// setters go the other way: they bring the value into the parent's space and store it in the local
// fields. Rotations are kept as quaternions, and Euler angles are converted only on the way in and
// out.
glm::quat quat_from_euler(glm::vec3 d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 euler_from_quat(glm::quat q) {
  // Inverse of qy * qx * qz; angles in [0, 360).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm indexes as m[column][row]. For qy * qx * qz the entry m[2][1] is -sin(x), and the atan2
  // pairs below share a factor cos(x) that cancels.
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = ±90 degrees cos(x) vanishes, and y and z turn about the same axis. Only their
    // combination can be known, so z is set to 0 and y takes the whole turn.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    deg[i] = std::fmod(deg[i], 360.0f);
    // fmod keeps the sign, so -90 becomes 270 here.
    if (deg[i] < 0) deg[i] += 360.0f;
  }
  return deg;
}

const Transform* Transform::parent() const {
  Object* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::local_euler_angles() const { return euler_from_quat(rotation_); }
void Transform::set_local_euler_angles(glm::vec3 degrees) { rotation_ = quat_from_euler(degrees); }

glm::mat4 Transform::local_matrix() const {
  // The product is translate * rotate * scale, so a point is scaled first, then turned, then
  // moved.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position_);
  m *= glm::mat4_cast(rotation_);
  return glm::scale(m, scale_);
}

glm::mat4 Transform::local_to_world() const {
  const Transform* p = parent();
  return p ? p->local_to_world() * local_matrix() : local_matrix();
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transform_point(position_) : position_;
}

void Transform::set_position(glm::vec3 world) {
  const Transform* p = parent();
  position_ = p ? p->inverse_transform_point(world) : world;
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * rotation_ : rotation_;
}

void Transform::set_rotation(glm::quat world) {
  const Transform* p = parent();
  // World is parent * local, so local is inverse(parent) * world. Normalising stops rounding
  // errors from building up over repeated turns.
  rotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::euler_angles() const { return euler_from_quat(rotation()); }
void Transform::set_euler_angles(glm::vec3 degrees) { set_rotation(quat_from_euler(degrees)); }

glm::vec3 Transform::lossy_scale() const {
  const Transform* p = parent();
  // Scales multiply per axis and the rotations between levels are ignored, so the result is exact
  // only when those rotations keep the axes aligned.
  return p ? p->lossy_scale() * scale_ : scale_;
}

void Transform::translate(glm::vec3 delta, Space space) {
  if (space == Space::Self) {
    set_position(position() + rotation() * delta);
  } else {
    set_position(position() + delta);
  }
}

void Transform::rotate(glm::vec3 degrees, Space space) {
  const glm::quat q = quat_from_euler(degrees);
  if (space == Space::Self) {
    // A factor on the right turns about the object's own axes; on the left, as in the other
    // branch, about the world's.
    rotation_ = glm::normalize(rotation_ * q);
  } else {
    set_rotation(q * rotation());
  }
}

void Transform::look_at(glm::vec3 target, glm::vec3 world_up) {
  glm::vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation is left as it was.
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = world_up;
  // When dir is almost parallel to up their cross product nearly vanishes and cannot be
  // normalised. Looking straight up with the default up therefore uses +Z instead.
  if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // Left-handed basis: right = up x forward.
  const glm::vec3 right = glm::normalize(glm::cross(up, dir));
  const glm::vec3 new_up = glm::cross(dir, right);
  const glm::mat3 basis(right, new_up, dir);
  set_rotation(glm::quat_cast(basis));
}

glm::vec3 Transform::transform_point(glm::vec3 local) const {
  return glm::vec3(local_to_world() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverse_transform_point(glm::vec3 world) const {
  return glm::vec3(world_to_local() * glm::vec4(world, 1.0f));
}

}  // namespace engine
