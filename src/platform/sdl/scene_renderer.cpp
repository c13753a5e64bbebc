// Camera drawing over the render description.
#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/camera_hooks.h"
#include "engine/render/params.h"
#include "engine/render/renderers.h"

namespace platform::sdl {

namespace render = engine::render;

// Draws the scene's shown cameras with OpenGL, one after another, into the framebuffer bound when
// draw() is called. For each camera draw() sets rect_, bar_meshes_ and dn_valid_, and the mesh,
// depth-and-normals and full-screen steps read them, so those steps rely on draw()'s order.
// Programs and mesh buffers are made on first use and kept until the destructor, so a GL context
// must be current from construction to destruction. Texture unit 0 holds the main picture or the
// white pixel; apply_params hands out units from 1 on, and release_samplers follows each draw.
SceneRenderer::SceneRenderer(const engine::Resources& resources, TextureCache& textures, bool gles)
    : resources_(resources), textures_(textures), gles_(gles) {
  glGenVertexArrays(1, &empty_vao_);
  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = TextureCache::upload(white, {1, 1}).id;
  // Pictures are stored clamped for the UI; as material textures they repeat, filtered through
  // their mipmaps (a picture without them has only its one level, which this filter reads too),
  // so that a texture tiled small into the distance, as the sea's normals are, does not sparkle.
  glGenSamplers(1, &repeat_sampler_);
  glSamplerParameteri(repeat_sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glSamplerParameteri(repeat_sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(repeat_sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(repeat_sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

SceneRenderer::~SceneRenderer() {
  for (auto& [m, g] : meshes_) {
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
    glDeleteVertexArrays(1, &g.vao);
  }
  glDeleteVertexArrays(1, &empty_vao_);
  glDeleteTextures(1, &white_);
  glDeleteSamplers(1, &repeat_sampler_);
  if (pass_source_) glDeleteTextures(1, &pass_source_);
}

// The prefix keeps the two builds of one name apart, since a full-screen program is linked with
// fullscreen.vert. The returned pointer stays owned by programs_.
GlProgram* SceneRenderer::program(const std::string& name, bool fullscreen) {
  const std::string key = (fullscreen ? "pass:" : "mesh:") + name;
  if (auto it = programs_.find(key); it != programs_.end()) return it->second.get();
  std::unique_ptr<GlProgram> prog;
  try {
    const ShaderSources src = read_shader_pair(resources_, name, fullscreen ? "fullscreen.vert" : "");
    prog = std::make_unique<GlProgram>(src.vertex, src.fragment, gles_, name);
  } catch (const std::exception& e) {
    engine::Log::warn(std::string("material shader unusable, drawing without it: ") + e.what());
  }
  // A failed build is stored as a null pointer, so the warning comes once and later frames find
  // the null without compiling again.
  return (programs_[key] = std::move(prog)).get();
}

// Cached like program(), failures included. On null, draw_meshes keeps the shared
// depth-and-normals program for that mesh.
GlProgram* SceneRenderer::depth_normals_program(const std::string& vertex) {
  const std::string key = "depth_normals:" + vertex;
  if (auto it = programs_.find(key); it != programs_.end()) return it->second.get();
  std::unique_ptr<GlProgram> prog;
  try {
    prog = std::make_unique<GlProgram>(read_shader(resources_, vertex + ".vert"),
                                       read_shader(resources_, "depth_normals.frag"), gles_,
                                       vertex + " (depth and normals)");
  } catch (const std::exception& e) {
    engine::Log::warn(std::string("depth-and-normals shader unusable, drawing with the common one: ") +
                      e.what());
  }
  return (programs_[key] = std::move(prog)).get();
}

// Buffers are cached by the mesh's address and refilled when its version differs from the one
// uploaded. A new entry starts at version ~0, which forces the first upload. The reference stays
// valid while other meshes are added, as std::map does not move its entries.
SceneRenderer::GpuMesh& SceneRenderer::upload(const render::Mesh& mesh) {
  GpuMesh& g = meshes_[&mesh];
  if (g.version == mesh.version()) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
  // Interleaved position, uv, normal.
  std::vector<float> data;
  data.reserve(mesh.vertex_count() * 8);
  for (std::size_t i = 0; i < mesh.vertex_count(); ++i) {
    const glm::vec3 p = mesh.positions()[i];
    // A mesh without uvs or normals gets constant ones, so one vertex layout of 8 floats serves
    // all meshes.
    const glm::vec2 uv = mesh.uvs().empty() ? glm::vec2(0) : mesh.uvs()[i];
    const glm::vec3 n = mesh.normals().empty() ? glm::vec3(0, 0, -1) : mesh.normals()[i];
    data.insert(data.end(), {p.x, p.y, p.z, uv.x, uv.y, n.x, n.y, n.z});
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  // The vertex array records the element buffer bound while it is bound itself, so this must come
  // after glBindVertexArray(g.vao). It is unbound again below so that later buffer bindings do not
  // alter it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)), mesh.indices().data(),
               GL_STATIC_DRAW);
  // A vertex takes 32 bytes: position at byte 0, uv at 12, normal at 20.
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
  glBindVertexArray(0);
  g.version = mesh.version();
  g.count = static_cast<GLsizei>(mesh.indices().size());
  return g;
}

// The program must already be in use, as glUniform calls act on the current one. `unit` is passed
// by reference so that successive calls continue the numbering: if the global parameters take
// units 1 and 2, the material's first texture gets 3. A later call overwrites a uniform of the
// same name.
void SceneRenderer::apply_params(GlProgram& prog, const render::ParamSet& params, int& unit) {
  for (const auto& [name, value] : params.values()) {
    const GLint loc = prog.uniform(name);
    if (const auto* f = std::get_if<float>(&value)) {
      if (loc >= 0) glUniform1f(loc, *f);
    } else if (const auto* v = std::get_if<glm::vec4>(&value)) {
      if (loc >= 0) glUniform4fv(loc, 1, glm::value_ptr(*v));
    } else if (const auto* m = std::get_if<glm::mat4>(&value)) {
      if (loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(*m));
    } else if (const auto* t = std::get_if<render::TextureParam>(&value)) {
      // Material textures tile, often small into the distance: always with their mipmaps.
      if (const Texture* tex = textures_.get_mipmapped(t->path); tex && loc >= 0) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, tex->id);
        // A bound sampler object overrides the texture's own filter and wrap settings, so the
        // clamped texture itself is left unchanged for its other users.
        glBindSampler(static_cast<GLuint>(unit), repeat_sampler_);
        sampled_units_ = std::max(sampled_units_, unit);
        glUniform1i(loc, unit++);
      }
      const GLint st = prog.uniform(name + "_ST");
      if (st >= 0) glUniform4f(st, t->scale.x, t->scale.y, t->offset.x, t->offset.y);
    }
  }
}

// A sampler stays with its unit, not with the texture, so one left bound would make whatever is
// drawn next from that unit repeat. Unit 0 is skipped because both drawing methods start numbering
// at 1.
void SceneRenderer::release_samplers() {
  for (int u = 1; u <= sampled_units_; ++u) glBindSampler(static_cast<GLuint>(u), 0);
  sampled_units_ = 0;
}

// Runs on the framebuffer bound at the call, within rect_, which for a reduced camera is the
// smaller picture and not its viewport. A null material means the plain "copy" shader.
void SceneRenderer::draw_pass(render::Camera& cam, render::Material* material) {
  const glm::ivec4 px = rect_;
  // Copy the camera's picture (its viewport) out of the frame, then draw it back through the
  // material, so the pass's texture coordinates 0..1 span exactly the camera's picture.
  const glm::ivec2 pic{px.z, px.w};
  if (!pass_source_ || pass_size_ != pic) {
    if (!pass_source_) glGenTextures(1, &pass_source_);
    glBindTexture(GL_TEXTURE_2D, pass_source_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pic.x, pic.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pass_size_ = pic;
  }
  glBindTexture(GL_TEXTURE_2D, pass_source_);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, px.x, px.y, pic.x, pic.y);
  GlProgram* prog = program(material ? material->shader() : "copy", true);
  // A pass whose shader cannot be built falls back to the plain copy. If that fails too, the
  // camera's picture stays as the meshes left it.
  if (!prog) prog = program("copy", true);
  if (!prog) return;
  glViewport(px.x, px.y, px.z, px.w);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glUseProgram(prog->id());
  // The copy above bound the texture to whichever unit was active, which may be a higher one left
  // by apply_params, so unit 0 is selected and the texture bound there again.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, pass_source_);
  glUniform1i(prog->uniform("_MainTex"), 0);
  int unit = 1;
  // The depth-and-normals picture takes unit 1 when it was drawn for this camera and the shader
  // reads it; parameter textures then start at 2.
  if (dn_valid_ && prog->uniform(kDepthNormalsTexture) >= 0) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, depth_normals_.color_texture());
    glUniform1i(prog->uniform(kDepthNormalsTexture), unit++);
  }
  // Global parameters go first so that the material's own value wins where both set the same name.
  apply_params(*prog, render::global_params(cam.engine()), unit);
  if (material) apply_params(*prog, material->params(), unit);
  // No vertex attributes are supplied, but a core profile still needs a vertex array bound to
  // draw. The three vertices form a single triangle.
  glBindVertexArray(empty_vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  release_samplers();
  if (timer_) timer_->mark("full-screen pass: " + (material ? material->shader() : std::string("copy")));
}

// Draws in the order the renderers were collected, without sorting, into the framebuffer and
// viewport the caller has set. The depth test and blending are left as the last mesh needed them,
// so callers switch the depth test off afterwards.
void SceneRenderer::draw_meshes(render::Camera& cam, const std::vector<render::MeshRenderer*>& renderers,
                                GlProgram* override_program) {
  const glm::mat4 view = cam.world_to_camera(), proj = cam.projection();
  for (render::MeshRenderer* r : renderers) {
    if (!r->material || !r->visible_to(cam)) continue;
    if ((bar_meshes_ == BarMeshes::InBars && !r->in_bars) ||
        (bar_meshes_ == BarMeshes::OutOfBars && r->in_bars))
      continue;
    auto* filter = r->object().get_component<render::MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->indices().empty()) continue;
    GlProgram* prog = override_program ? override_program : program(r->material->shader(), false);
    const bool own_depth_normals = override_program && !r->material->depth_normals_vertex().empty();
    if (own_depth_normals) {
      if (GlProgram* own = depth_normals_program(r->material->depth_normals_vertex())) prog = own;
    }
    if (!prog) continue;
    GpuMesh& g = upload(*filter->mesh);
    glUseProgram(prog->id());
    const glm::mat4 model = r->object().transform().local_to_world();
    glUniformMatrix4fv(prog->uniform("u_model"), 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix4fv(prog->uniform("u_view"), 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(prog->uniform("u_projection"), 1, GL_FALSE, glm::value_ptr(proj));
    // Uniforms keep their values between draws with the same program. Without these defaults, a
    // material lacking _MainTex or _Color would inherit the tiling or tint of the mesh drawn
    // before it.
    if (prog->uniform("_MainTex_ST") >= 0 && !r->material->params().has("_MainTex"))
      glUniform4f(prog->uniform("_MainTex_ST"), 1, 1, 0, 0);
    if (prog->uniform("_Color") >= 0 && !r->material->params().has("_Color"))
      glUniform4f(prog->uniform("_Color"), 1, 1, 1, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, white_);
    if (prog->uniform("_MainTex") >= 0) glUniform1i(prog->uniform("_MainTex"), 0);
    int unit = 1;
    // The shared depth-and-normals program gets just the matrices and u_far. A material's own
    // vertex shader also gets the parameters, because it may read them to place its vertices.
    if (!override_program || own_depth_normals) {
      apply_params(*prog, render::global_params(cam.engine()), unit);
      apply_params(*prog, r->material->params(), unit);
    }
    if (override_program) glUniform1f(prog->uniform("u_far"), cam.far_clip);
    // The depth-and-normals picture tests depth whatever the material says, so that nearer
    // surfaces hide farther ones in it.
    if (override_program || r->material->depth_test())
      glEnable(GL_DEPTH_TEST);
    else
      glDisable(GL_DEPTH_TEST);
    // Blending would mix the encoded depths and normals of different surfaces, so that picture is
    // written opaque.
    switch (override_program ? render::BlendMode::Opaque : r->material->blend()) {
      case render::BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
      case render::BlendMode::Alpha:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case render::BlendMode::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    }
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    release_samplers();
    // mark() checks this as well; asking first avoids building the step's name for each mesh while
    // the timer is off.
    if (timer_ && timer_->enabled())
      timer_->mark((override_program ? "depth and normals: " : "mesh: ") + r->material->shader());
  }
}

// Leaves dn_valid_ false when the shared program is unusable, and the pass then runs without this
// picture. bar_meshes_ is All by now, so meshes kept out of the bars are included here.
void SceneRenderer::draw_depth_normals(render::Camera& cam,
                                       const std::vector<render::MeshRenderer*>& renderers) {
  GlProgram* prog = program("depth_normals", false);
  if (!prog) return;
  const glm::ivec4 px = rect_;
  const glm::ivec2 size{px.z, px.w};
  GLint frame = 0;  // the frame's framebuffer, bound again afterwards
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame);
  depth_normals_.bind(size);
  // The picture has a framebuffer of its own and starts at its corner: a rect_ of (656, 0, 608,
  // 1080) is drawn at (0, 0, 608, 1080). The camera's viewport is put back below.
  glViewport(0, 0, size.x, size.y);
  glClearColor(0.5f, 0.5f, 1.0f, 1.0f);  // normal (0, 0), depth 1: nothing there
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  draw_meshes(cam, renderers, prog);
  glDisable(GL_DEPTH_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame));
  glViewport(px.x, px.y, px.z, px.w);
  dn_valid_ = true;
}

int SceneRenderer::draw(const engine::SceneManager& scenes, glm::ivec2 target_px) {
  std::vector<render::Camera*> cameras;
  std::vector<render::MeshRenderer*> renderers;
  scenes.visit([&](engine::Object& o) {
    if (!o.shown()) return;
    if (auto* c = o.get_component<render::Camera>()) cameras.push_back(c);
    if (auto* r = o.get_component<render::MeshRenderer>()) renderers.push_back(r);
  });
  // Cameras of equal depth keep the order in which the scene visit found them.
  std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
  // The frame is cleared black (the bars beside a 9:16 picture) unless the first camera
  // clears all of it anyway.
  bool covered = false;
  if (!cameras.empty() && cameras.front()->clear == render::ClearMode::Color) {
    // pixel_rect() is asked for below, so the camera needs the current target size first.
    cameras.front()->set_target_size(target_px.x, target_px.y);
    covered = cameras.front()->pixel_rect() == glm::ivec4(0, 0, target_px.x, target_px.y);
  }
  if (!covered) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (timer_) timer_->mark("frame clear");
  filled_bars_ = false;
  for (render::Camera* cam : cameras) {
    cam->set_target_size(target_px.x, target_px.y);
    // The first camera's picture fills the bars beside it; the meshes kept out of them are
    // drawn once it has been copied there.
    const bool fills_bars = cam == cameras.front() && !covered && has_bars(cam->pixel_rect(), target_px);
    render::camera_hooks(cam->engine()).run_before_cull(*cam);
    // The viewport and the scale are read after the before-cull hooks, so what a hook changes on
    // the camera counts in this frame.
    const glm::ivec4 px = cam->pixel_rect();
    // A camera at a reduced resolution draws into its own smaller picture, stretched over its
    // viewport at the end.
    const float scale = cam->resolution_scale();
    GLint frame = 0;
    if (scale < 1.0f) {
      glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame);
      // A 608 x 1080 viewport at scale 0.5 is drawn at 304 x 540. The lower limit of 1 keeps a
      // tiny scale from rounding to an empty picture.
      const glm::ivec2 size{std::max(1, static_cast<int>(std::lround(static_cast<float>(px.z) * scale))),
                            std::max(1, static_cast<int>(std::lround(static_cast<float>(px.w) * scale)))};
      reduced_.bind(size);
      rect_ = {0, 0, size.x, size.y};
    } else {
      rect_ = px;
    }
    glViewport(rect_.x, rect_.y, rect_.z, rect_.w);
    // glClear ignores the viewport, so the scissor is what confines the clear to this camera's
    // rectangle and spares the pictures of earlier cameras.
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect_.x, rect_.y, rect_.z, rect_.w);
    if (cam->clear == render::ClearMode::Color) {
      glClearColor(cam->background.r, cam->background.g, cam->background.b, cam->background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam->clear == render::ClearMode::DepthOnly) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    if (timer_) timer_->mark("camera clear");
    // Meshes kept out of the bars must wait, or the mirrored copies would show them too.
    bar_meshes_ = fills_bars ? BarMeshes::InBars : BarMeshes::All;
    draw_meshes(*cam, renderers, nullptr);
    bar_meshes_ = BarMeshes::All;
    // depth_normals_ may still hold another camera's picture, which this camera's pass must not
    // read.
    dn_valid_ = false;
    auto* pass = cam->object().get_component<render::FullScreenPass>();
    const bool run_pass = pass && pass->changes_picture(*cam);
    // The picture is drawn before the pass that reads it, and skipped when no pass will run.
    if (cam->depth_normals && run_pass) draw_depth_normals(*cam, renderers);
    glDisable(GL_DEPTH_TEST);
    render::camera_hooks(cam->engine()).run_after_draw(*cam);
    if (run_pass) draw_pass(*cam, pass->prepare_pass(*cam));
    if (fills_bars) {
      GLint bound = 0;
      glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
      // At full scale the picture is read from and written to the same framebuffer, which
      // mirror_into_bars handles by copying it aside. A reduced camera's picture goes from
      // reduced_ straight to the frame.
      const GLuint target = scale < 1.0f ? static_cast<GLuint>(frame) : static_cast<GLuint>(bound);
      mirror_into_bars(static_cast<GLuint>(bound), rect_, target, px, target_px);
      filled_bars_ = true;
      if (timer_) timer_->mark("picture mirrored into the bars");
      // Drawn over the finished picture (after its pass), at the camera's own resolution.
      glViewport(rect_.x, rect_.y, rect_.z, rect_.w);
      bar_meshes_ = BarMeshes::OutOfBars;
      // The depth buffer still holds the first group of meshes, since the pass ran without depth
      // test and the blits copied colour alone, so depth-tested meshes here are still hidden
      // behind nearer ones.
      draw_meshes(*cam, renderers, nullptr);
      bar_meshes_ = BarMeshes::All;
      glDisable(GL_DEPTH_TEST);
    }
    if (scale < 1.0f) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, reduced_.framebuffer());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(frame));
      glBlitFramebuffer(0, 0, rect_.z, rect_.w, px.x, px.y, px.x + px.z, px.y + px.w, GL_COLOR_BUFFER_BIT,
                        GL_LINEAR);
      // Binds the frame for reading and drawing alike; the two separate bindings above would
      // otherwise leave reduced_ as the one read by the next camera's pass.
      glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame));
      if (timer_) timer_->mark("camera picture stretched");
    }
  }
  glViewport(0, 0, target_px.x, target_px.y);
  return static_cast<int>(cameras.size());
}

bool SceneRenderer::has_bars(glm::ivec4 column, glm::ivec2 target_px) {
  const int x = column.x, w = column.z;
  // Only the 9:16 picture fitted to the window (full height, centred) has bars; another
  // viewport keeps its surroundings.
  const bool fitted = column.y == 0 && column.w == target_px.y && std::abs(2 * x + w - target_px.x) <= 2;
  return w > 0 && fitted && !(x <= 0 && x + w >= target_px.x);
}

void SceneRenderer::mirror_into_bars(GLuint source, glm::ivec4 source_rect, GLuint target, glm::ivec4 column,
                                     glm::ivec2 target_px) {
  const int x = column.x, w = column.z;
  // `source` may be replaced by the copy below, so the framebuffer to bind again at the end is
  // kept here.
  const GLuint bound = source;
  if (source == target) {
    bars_source_.bind({source_rect.z, source_rect.w});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBlitFramebuffer(source_rect.x, source_rect.y, source_rect.x + source_rect.z,
                      source_rect.y + source_rect.w, 0, 0, source_rect.z, source_rect.w, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    source = bars_source_.framebuffer();
    source_rect = {0, 0, source_rect.z, source_rect.w};
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // Copies side by side, each mirrored against its neighbour (a blit whose target runs right to
  // left mirrors), out to the window's edges; the parts past the edges are dropped.
  const int s0 = source_rect.x, s1 = source_rect.x + source_rect.z;
  const int sy0 = source_rect.y, sy1 = source_rect.y + source_rect.w;
  const int y0 = column.y, y1 = column.y + column.w;
  // Copies of equal size need no filtering; a reduced picture is smoothed as it is stretched.
  const GLenum filter = source_rect.z == w && source_rect.w == column.w ? GL_NEAREST : GL_LINEAR;
  // Step k adds one copy on each side, until both edges are reached. With a window 1920 wide, x
  // 656 and w 608, the first step puts copies at 48 and 1264, the second at -560 and 1872, and a
  // third is not needed.
  for (int k = 1; x - (k - 1) * w > 0 || x + k * w < target_px.x; ++k) {
    const bool mirrored = k % 2 == 1;
    for (const int left : {x - k * w, x + k * w}) {
      // Odd copies are flipped, so the first one on the left runs from 656 back to 48 and the
      // picture's left edge meets itself at the seam. Even copies are upright and meet the flipped
      // one in the same way.
      const int d0 = mirrored ? left + w : left, d1 = mirrored ? left : left + w;
      glBlitFramebuffer(s0, sy0, s1, sy1, d0, y0, d1, y1, GL_COLOR_BUFFER_BIT, filter);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

}  // namespace platform::sdl
