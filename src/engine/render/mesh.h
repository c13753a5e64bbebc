// A triangle mesh: positions, optional texture coordinates, normals and colours, an index
// list, and its bounding box (which a backend may use to cull).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::render {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};
  glm::vec3 min() const { return center - size * 0.5f; }
  glm::vec3 max() const { return center + size * 0.5f; }
};

class Mesh {
 public:
  explicit Mesh(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  const std::vector<glm::vec3>& positions() const { return positions_; }
  const std::vector<glm::vec2>& uvs() const { return uvs_; }
  const std::vector<glm::vec3>& normals() const { return normals_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::size_t vertex_count() const { return positions_.size(); }

  // Replace the vertex data (uvs and normals are empty or one per position) or the triangles
  // (three indices each, all below vertex_count()); throw std::invalid_argument otherwise.
  void set_vertices(std::vector<glm::vec3> positions, std::vector<glm::vec2> uvs = {},
                    std::vector<glm::vec3> normals = {});
  void set_indices(std::vector<std::uint32_t> indices);

  // The box around the positions, updated by set_vertices; set_bounds overrides it (the sea
  // sets a huge box so that it is never culled).
  const Bounds& bounds() const { return bounds_; }
  void set_bounds(Bounds bounds) { bounds_ = bounds; }
  void recalculate_bounds();

  // Grows with every change, so a backend knows when to upload again; unique in the process
  // (no two meshes share a version).
  std::uint64_t version() const { return version_; }

 private:
  std::string name_;
  std::vector<glm::vec3> positions_;
  std::vector<glm::vec2> uvs_;
  std::vector<glm::vec3> normals_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  std::uint64_t version_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

// A unit quad in the xy plane from (-0.5, -0.5) to (0.5, 0.5), uv (0, 0) at the bottom left.
MeshPtr make_quad_mesh();
// A unit cube centred on the origin (edges from -0.5 to 0.5), a normal and uv square per face.
MeshPtr make_cube_mesh();

}  // namespace engine::render
