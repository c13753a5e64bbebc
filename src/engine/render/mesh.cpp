// Mesh data checks, bounds and the built-in quad.
#include "engine/render/mesh.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

namespace engine::render {

namespace {
// One sequence for every mesh of the process: a mesh made where a freed one lived never
// repeats its version, so a backend that caches uploads by address uploads it again.
std::uint64_t next_version() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}
}  // namespace

void Mesh::set_vertices(std::vector<glm::vec3> positions, std::vector<glm::vec2> uvs,
                        std::vector<glm::vec3> normals) {
  if (!uvs.empty() && uvs.size() != positions.size())
    throw std::invalid_argument("mesh \"" + name_ + "\": " + std::to_string(uvs.size()) +
                                " texture coordinates for " + std::to_string(positions.size()) + " vertices");
  if (!normals.empty() && normals.size() != positions.size())
    throw std::invalid_argument("mesh \"" + name_ + "\": " + std::to_string(normals.size()) +
                                " normals for " + std::to_string(positions.size()) + " vertices");
  for (std::uint32_t i : indices_)
    if (i >= positions.size())
      throw std::invalid_argument("mesh \"" + name_ +
                                  "\": new vertex list is shorter than its triangles need");
  positions_ = std::move(positions);
  uvs_ = std::move(uvs);
  normals_ = std::move(normals);
  recalculate_bounds();
  version_ = next_version();
}

void Mesh::set_indices(std::vector<std::uint32_t> indices) {
  if (indices.size() % 3 != 0)
    throw std::invalid_argument("mesh \"" + name_ + "\": " + std::to_string(indices.size()) +
                                " indices is not a whole number of triangles");
  for (std::uint32_t i : indices)
    if (i >= positions_.size())
      throw std::invalid_argument("mesh \"" + name_ + "\": index " + std::to_string(i) +
                                  " past the last of " + std::to_string(positions_.size()) + " vertices");
  indices_ = std::move(indices);
  version_ = next_version();
}

void Mesh::recalculate_bounds() {
  if (positions_.empty()) {
    bounds_ = {};
    return;
  }
  // Starts from the first vertex, not from zero, so the box of a mesh away from the origin is not
  // stretched to reach it.
  glm::vec3 lo = positions_.front(), hi = positions_.front();
  for (const auto& p : positions_) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bounds_ = {(lo + hi) * 0.5f, hi - lo};
}

MeshPtr make_quad_mesh() {
  auto mesh = std::make_shared<Mesh>("Quad");
  mesh->set_vertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
                     {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  mesh->set_indices({0, 1, 2, 0, 2, 3});
  return mesh;
}

MeshPtr make_cube_mesh() {
  // Four vertices per face, so each face has its own normal and a whole texture.
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  std::vector<glm::vec3> positions, face_normals;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;
  for (const glm::vec3& n : normals) {
    // Two axes across the face, chosen so that (u, v, n) is right-handed.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::cross(glm::vec3(0, 1, 0), n);
    // For the top and bottom faces, u is the fixed x axis because crossing y with their normal
    // gives zero, which would flatten the face.
    const glm::vec3 v = glm::cross(n, u);
    const auto base = static_cast<std::uint32_t>(positions.size());
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& c : corners) {
      // For n = (1, 0, 0), u is (0, 0, -1) and v is (0, 1, 0), so corner (-1, -1) lands at (0.5,
      // -0.5, 0.5) with uv (0, 0).
      positions.push_back(0.5f * (n + c.x * u + c.y * v));
      uvs.push_back(c * 0.5f + 0.5f);
      face_normals.push_back(n);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  auto mesh = std::make_shared<Mesh>("Cube");
  mesh->set_vertices(std::move(positions), std::move(uvs), std::move(face_normals));
  mesh->set_indices(std::move(indices));
  return mesh;
}

}  // namespace engine::render
