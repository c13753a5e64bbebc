// Position, rotation and scale of an object relative to its parent, with world-space queries.
// Left-handed, Y up, +Z forward; Euler angles in degrees applied Z, then X, then Y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  // Local space (relative to the parent).
  glm::vec3 local_position() const { return position_; }
  void set_local_position(glm::vec3 p) { position_ = p; }
  glm::quat local_rotation() const { return rotation_; }
  void set_local_rotation(glm::quat q) { rotation_ = glm::normalize(q); }
  glm::vec3 local_euler_angles() const;
  void set_local_euler_angles(glm::vec3 degrees);
  glm::vec3 local_scale() const { return scale_; }
  void set_local_scale(glm::vec3 s) { scale_ = s; }

  // World space.
  glm::vec3 position() const;
  void set_position(glm::vec3 world);
  glm::quat rotation() const;
  void set_rotation(glm::quat world);
  glm::vec3 euler_angles() const;
  void set_euler_angles(glm::vec3 degrees);
  glm::vec3 lossy_scale() const;

  // The object's own axes in world space.
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  // Moves by `delta`, read along the object's own axes (Self) or the world's (World).
  void translate(glm::vec3 delta, Space space = Space::Self);
  // Turns by Euler angles in degrees about the object's own axes (Self) or the world's.
  void rotate(glm::vec3 degrees, Space space = Space::Self);
  // Turns so that forward points at `target` (world), keeping `world_up` as up where possible.
  void look_at(glm::vec3 target, glm::vec3 world_up = glm::vec3(0, 1, 0));

  glm::mat4 local_matrix() const;
  glm::mat4 local_to_world() const;
  glm::mat4 world_to_local() const { return glm::inverse(local_to_world()); }
  glm::vec3 transform_point(glm::vec3 local) const;
  glm::vec3 inverse_transform_point(glm::vec3 world) const;
  glm::vec3 transform_direction(glm::vec3 local) const { return rotation() * local; }

 private:
  const Transform* parent() const;

  Object& owner_;
  glm::vec3 position_{0.0f};
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale_{1.0f};
};

// Euler angles (degrees, Z-X-Y order) to and from a rotation.
glm::quat quat_from_euler(glm::vec3 degrees);
glm::vec3 euler_from_quat(glm::quat q);

}  // namespace engine
