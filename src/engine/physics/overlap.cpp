// Shape overlap tests: separating axes for two boxes, closest point for a sphere and a box.
#include "engine/physics/overlap.h"

#include <cmath>

namespace engine::physics {

// Decides whether two colliders share a point. colliders_overlap() compares the bounding boxes
// first, a cheap way to drop distant pairs, then picks the exact test by shape and hands it the
// world shapes. Two boxes are apart when some axis separates their projections; a sphere is
// measured against the nearest point of a box or the other sphere's centre. The functions keep no
// state.
bool boxes_overlap(const OrientedBox& a, const OrientedBox& b) {
  // Separating-axis test over the 15 axes of two boxes.
  constexpr float kEps = 1e-6f;
  glm::mat3 r, abs_r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a.axes[i], b.axes[j]);
      // r holds the cosines between a's axes and b's. The small addition matters for parallel
      // edges, whose cross product is almost zero: without it rounding could report a gap that is
      // not there.
      abs_r[i][j] = std::abs(r[i][j]) + kEps;
    }
  const glm::vec3 d = b.center - a.center;
  const glm::vec3 t(glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2]));
  for (int i = 0; i < 3; ++i) {
    const float ra = a.half[i];
    const float rb = b.half[0] * abs_r[i][0] + b.half[1] * abs_r[i][1] + b.half[2] * abs_r[i][2];
    // Along a's axis the boxes are apart when the centre distance exceeds both reaches: aligned
    // boxes with half extents 1 and centres 2.5 apart on X give 2.5 > 2.
    if (std::abs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = a.half[0] * abs_r[0][j] + a.half[1] * abs_r[1][j] + a.half[2] * abs_r[2][j];
    const float rb = b.half[j];
    if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb) return false;
  }
  // The nine axes a[i] x b[j] catch boxes that pass edge to edge, where no face direction
  // separates them. Such an axis is perpendicular to a[i] and b[j], so those two half extents drop
  // out of the sums.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = a.half[i1] * abs_r[i2][j] + a.half[i2] * abs_r[i1][j];
      const float rb = b.half[j1] * abs_r[i][j2] + b.half[j2] * abs_r[i][j1];
      if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool sphere_box_overlap(const WorldSphere& s, const OrientedBox& b) {
  const glm::vec3 d = s.center - b.center;
  glm::vec3 closest = b.center;
  for (int k = 0; k < 3; ++k) {
    // Clamping gives the box point nearest to the sphere's centre. A centre inside the box is its
    // own nearest point, so the gap is 0 and any radius overlaps.
    const float along = glm::clamp(glm::dot(d, b.axes[k]), -b.half[k], b.half[k]);
    closest += b.axes[k] * along;
  }
  const glm::vec3 gap = s.center - closest;
  return glm::dot(gap, gap) <= s.radius * s.radius;
}

bool spheres_overlap(const WorldSphere& a, const WorldSphere& b) {
  const glm::vec3 d = a.center - b.center;
  const float r = a.radius + b.radius;
  // Comparing squares saves a square root: radii 1 and 2 with centres 3 apart give 9 <= 9, an
  // overlap.
  return glm::dot(d, d) <= r * r;
}

bool colliders_overlap(const Collider& a, const Collider& b) {
  if (!a.bounds().intersects(b.bounds())) return false;
  const auto* ab = dynamic_cast<const BoxCollider*>(&a);
  const auto* bb = dynamic_cast<const BoxCollider*>(&b);
  const auto* as = dynamic_cast<const SphereCollider*>(&a);
  const auto* bs = dynamic_cast<const SphereCollider*>(&b);
  if (ab && bb) return boxes_overlap(ab->world_box(), bb->world_box());
  if (as && bs) return spheres_overlap(as->world_sphere(), bs->world_sphere());
  if (as && bb) return sphere_box_overlap(as->world_sphere(), bb->world_box());
  if (ab && bs) return sphere_box_overlap(bs->world_sphere(), ab->world_box());
  return true;  // another shape kind: its bounding boxes decide
}

}  // namespace engine::physics
