// Plain geometry the physics module speaks: rays, ray hits, axis-aligned boxes and layer masks.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine::physics {

// A layer is 0..31; a mask has bit `layer` set for every layer it takes in.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr bool mask_has(LayerMask mask, int layer) {
  return (mask >> static_cast<unsigned>(layer)) & 1u;
}

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // normalised by whoever casts it
};

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

// An axis-aligned box in world space.
struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  bool intersects(const Aabb& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  static Aabb from_center_size(glm::vec3 center, glm::vec3 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
};

}  // namespace engine::physics
