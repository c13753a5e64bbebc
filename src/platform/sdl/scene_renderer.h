// Draws the cameras of the scene in order of depth: the before-cull hooks, the clear, every
// shown mesh renderer the camera sees with its material's shader and parameters (and the
// global parameters), the after-draw hooks, and the camera's full-screen pass.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include "platform/sdl/gl.h"

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/pass_timer.h"
#include "platform/sdl/render_target.h"
#include "platform/sdl/textures.h"

namespace engine {
class SceneManager;
}  // namespace engine

namespace engine::render {
class MeshRenderer;
}

namespace platform::sdl {

// Texture unit and name of the depth-and-normals picture in a full-screen pass.
inline constexpr const char* kDepthNormalsTexture = "_CameraDepthNormalsTexture";

class SceneRenderer {
 public:
  SceneRenderer(const engine::Resources& resources, TextureCache& textures, bool gles);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the bound framebuffer of `target_px` black where no camera clears it, then draws
  // every shown camera into it. Returns the number of cameras drawn.
  int draw(const engine::SceneManager& scenes, glm::ivec2 target_px);
  // Each camera's clear, meshes (by shader), depth-and-normals picture and pass become steps
  // of `timer` (nullptr: none).
  void set_timer(PassTimer* timer) { timer_ = timer; }
  // Whether the last draw() filled the bars beside the first camera's 9:16 picture with it.
  bool filled_bars() const { return filled_bars_; }

 private:
  // Whether `column` is a 9:16 picture fitted to the window (full height, centred) with bars
  // beside it.
  static bool has_bars(glm::ivec4 column, glm::ivec2 target_px);
  // Fills the bars beside the first camera's 9:16 `column` with its picture, mirrored copy by
  // copy (the sea of the fishing scene); the UI dims them. The picture is read from
  // `source_rect` of the framebuffer `source` (the column itself, or a reduced camera's
  // picture, stretched) and written to the framebuffer `target`; `source` stays bound.
  void mirror_into_bars(GLuint source, glm::ivec4 source_rect, GLuint target, glm::ivec4 column,
                        glm::ivec2 target_px);
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::uint64_t version = ~0ull;
    GLsizei count = 0;
  };
  GlProgram* program(const std::string& name, bool fullscreen);
  // `vertex`.vert with depth_normals.frag: a material's own vertex shader for the picture.
  GlProgram* depth_normals_program(const std::string& vertex);
  GpuMesh& upload(const engine::render::Mesh& mesh);
  // Sets the program's uniforms from `params`; textures go to units from `unit` on and are
  // sampled repeating, so that tiling and scrolled offsets wrap round.
  void apply_params(GlProgram& prog, const engine::render::ParamSet& params, int& unit);
  // Takes the repeating sampler off the units apply_params used (after the draw).
  void release_samplers();
  void draw_pass(engine::render::Camera& cam, engine::render::Material* material);
  // Draws the meshes `cam` sees; with `override_program` every mesh uses that program instead
  // of its material's (the depth-and-normals picture), unless its material names its own
  // depth-and-normals vertex shader.
  void draw_meshes(engine::render::Camera& cam, const std::vector<engine::render::MeshRenderer*>& renderers,
                   GlProgram* override_program);
  // Which meshes draw_meshes draws: all, or only those in (or out of) the bars' copies.
  enum class BarMeshes { All, InBars, OutOfBars };
  BarMeshes bar_meshes_ = BarMeshes::All;
  // Renders the camera's depth-and-normals picture into depth_normals_.
  void draw_depth_normals(engine::render::Camera& cam,
                          const std::vector<engine::render::MeshRenderer*>& renderers);

  const engine::Resources& resources_;
  TextureCache& textures_;
  bool gles_;
  std::map<std::string, std::unique_ptr<GlProgram>> programs_;
  std::map<const engine::render::Mesh*, GpuMesh> meshes_;
  GLuint empty_vao_ = 0, pass_source_ = 0, white_ = 0;  // white_: _MainTex of materials without one
  glm::ivec2 pass_size_{0, 0};
  RenderTarget depth_normals_{RenderTarget::Format{GL_NEAREST, /*depth_stencil=*/false}};
  RenderTarget reduced_{
      RenderTarget::Format{GL_LINEAR, /*depth_stencil=*/false}};  // a scaled camera's picture
  // The column copied aside before it is mirrored into the bars of its own framebuffer
  // (OpenGL ES refuses a blit within one framebuffer).
  RenderTarget bars_source_{RenderTarget::Format{GL_NEAREST, /*depth_stencil=*/false}};
  glm::ivec4 rect_{0};     // where the camera being drawn draws: its viewport, or all of reduced_
  bool dn_valid_ = false;  // drawn for the camera being drawn
  PassTimer* timer_ = nullptr;
  GLuint repeat_sampler_ = 0;  // material textures: linear, repeating
  int sampled_units_ = 0;      // units 1 .. this have the repeating sampler bound
  bool filled_bars_ = false;
};

}  // namespace platform::sdl
