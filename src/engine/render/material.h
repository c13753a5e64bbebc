// A material: the shader it draws with (a name under assets/shaders) and its named
// parameters. Materials are shared between renderers through shared_ptr.
#pragma once

#include <memory>
#include <string>

#include "engine/render/params.h"

namespace engine::render {

enum class BlendMode { Opaque, Alpha, Additive };

class Material {
 public:
  explicit Material(std::string shader = "unlit") : shader_(std::move(shader)) {}

  const std::string& shader() const { return shader_; }
  void set_shader(std::string shader) { shader_ = std::move(shader); }

  ParamSet& params() { return params_; }
  const ParamSet& params() const { return params_; }
  bool has_property(std::string_view name) const { return params_.has(name); }

  BlendMode blend() const { return blend_; }
  void set_blend(BlendMode blend) { blend_ = blend; }
  // Whether the material writes and tests depth (the sea and meshes do; overlays may not).
  bool depth_test() const { return depth_test_; }
  void set_depth_test(bool on) { depth_test_ = on; }
  // The vertex shader (a name under assets/shaders) that places this material's meshes in the
  // depth-and-normals picture, with this material's parameters; empty: the common one. Meshes
  // whose vertex shader moves them (the sea's grid) need their own.
  const std::string& depth_normals_vertex() const { return depth_normals_vertex_; }
  void set_depth_normals_vertex(std::string shader) { depth_normals_vertex_ = std::move(shader); }

 private:
  std::string shader_;
  ParamSet params_;
  BlendMode blend_ = BlendMode::Opaque;
  bool depth_test_ = true;
  std::string depth_normals_vertex_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine::render
