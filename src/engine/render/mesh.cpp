// Mesh data checks, bounds and the built-in quad.
#include "engine/render/mesh.h"

#include <stdexcept>

namespace engine::render {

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
      throw std::invalid_argument("mesh \"" + name_ + "\": new vertex list is shorter than its triangles need");
  positions_ = std::move(positions);
  uvs_ = std::move(uvs);
  normals_ = std::move(normals);
  recalculate_bounds();
  ++version_;
}

void Mesh::set_indices(std::vector<std::uint32_t> indices) {
  if (indices.size() % 3 != 0)
    throw std::invalid_argument("mesh \"" + name_ + "\": " + std::to_string(indices.size()) +
                                " indices is not a whole number of triangles");
  for (std::uint32_t i : indices)
    if (i >= positions_.size())
      throw std::invalid_argument("mesh \"" + name_ + "\": index " + std::to_string(i) + " past the last of " +
                                  std::to_string(positions_.size()) + " vertices");
  indices_ = std::move(indices);
  ++version_;
}

void Mesh::recalculate_bounds() {
  if (positions_.empty()) {
    bounds_ = {};
    return;
  }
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

}  // namespace engine::render
