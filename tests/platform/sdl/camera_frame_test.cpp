// Cameras drawn without a display: viewport and clear colour, a mesh through its material
// (tiled textures repeat), the hooks around each camera, the full-screen pass (skipped when it
// would change nothing), a camera at a reduced resolution, the bars of a wide window; and every
// shader compiling as OpenGL ES 3.0 as well as OpenGL 3.3 core.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/camera_hooks.h"
#include "engine/render/renderers.h"
#include "engine/ui/event_system.h"
#include "platform/sdl/sdl_platform.h"
#include "test_pictures.h"

namespace {

using namespace engine::render;

// A pass that keeps only the red of the picture.
struct RedOnly : FullScreenPass {
  Material material{"unlit"};
  int runs = 0;
  bool changes = true;
  RedOnly() { material.params().set_vector("_Color", {1, 0, 0, 1}); }
  std::string_view type_name() const override { return "red_only"; }
  bool changes_picture(const Camera&) const override { return changes; }
  Material* prepare_pass(Camera&) override {
    ++runs;
    return &material;
  }
};

platform::sdl::PlatformOptions window_options(bool gles, int width = 200, int height = 200) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  platform::sdl::PlatformOptions o;
  o.window = {width, height, "test", true, gles};
  o.sound = false;
  return o;
}

// Run under both profiles: the whole renderer must work on OpenGL ES 3.0 too.
class CameraFrameProfiles : public ::testing::TestWithParam<bool> {};

TEST_P(CameraFrameProfiles, CamerasClearTheirViewportDrawMeshesAndRunHooksAndPasses) {
  engine::Engine engine;
  platform::sdl::SdlPlatform window(window_options(GetParam()), engine.resources());
  ASSERT_EQ(window.window().gles(), GetParam()) << window.window().gl_description();
  window.attach(engine);
  Camera* cam = nullptr;
  MeshRenderer* quad = nullptr;
  engine.scenes().set_builder([&](engine::Scene& s) {
    engine::Object& c = s.create("Main Camera");
    cam = &c.add_component<Camera>();
    cam->viewport = {0.5f, 0, 0.5f, 1};  // the right half
    cam->background = {0, 1, 0, 1};
    engine::Object& q = s.create("quad");
    q.transform().set_position({0, 0, 5});
    q.add_component<MeshFilter>().mesh = make_quad_mesh();
    quad = &q.add_component<MeshRenderer>();
    quad->material = std::make_shared<Material>("unlit");
    quad->material->params().set_vector("_Color", {1, 0, 0, 1});
  });
  engine.scenes().load("S");
  std::vector<std::string> order;
  auto& hooks = camera_hooks(engine);
  const auto before = hooks.add_before_cull([&](Camera& c) {
    order.push_back("before");
    EXPECT_NEAR(c.aspect(), 0.5f, 1e-3) << "the camera knows its picture size before culling";
  });
  const auto after = hooks.add_after_draw([&](Camera&) { order.push_back("after"); });
  engine.frame();
  glm::ivec2 size;
  auto px = window.window().read_frame(size);
  auto at = [&](int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
    return glm::ivec3(px[i], px[i + 1], px[i + 2]);
  };
  EXPECT_EQ(order, (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(at(150, 100), glm::ivec3(255, 0, 0)) << "the quad ahead of the camera";
  EXPECT_EQ(at(105, 5), glm::ivec3(0, 255, 0)) << "the clear colour around it";
  EXPECT_EQ(at(50, 100), glm::ivec3(0, 0, 0)) << "nothing outside the viewport";

  // Layers: a camera that does not see the quad's layer draws only its clear colour.
  quad->layer = 4;
  cam->culling_mask = ~(1u << 4);
  engine.frame();
  px = window.window().read_frame(size);
  EXPECT_EQ(at(150, 100), glm::ivec3(0, 255, 0));

  // The full-screen pass runs over the camera's picture only.
  auto& pass = cam->object().add_component<RedOnly>();
  cam->culling_mask = ~0u;
  engine.frame();
  px = window.window().read_frame(size);
  EXPECT_EQ(pass.runs, 1);
  EXPECT_EQ(at(150, 100), glm::ivec3(255, 0, 0));
  EXPECT_EQ(at(105, 5), glm::ivec3(0, 0, 0)) << "green taken out by the pass";

  // A pass that would change nothing is not drawn at all.
  pass.changes = false;
  engine.frame();
  px = window.window().read_frame(size);
  EXPECT_EQ(pass.runs, 1);
  EXPECT_EQ(at(105, 5), glm::ivec3(0, 255, 0));
  pass.changes = true;

  // At half resolution the camera's picture is stretched over the same viewport; the bars
  // beside it stay black.
  cam->set_resolution_scale(0.5f);
  engine.frame();
  px = window.window().read_frame(size);
  EXPECT_EQ(pass.runs, 2);
  EXPECT_EQ(at(150, 100), glm::ivec3(255, 0, 0));
  EXPECT_EQ(at(105, 5), glm::ivec3(0, 0, 0)) << "the pass ran over the smaller picture";
  EXPECT_EQ(at(50, 100), glm::ivec3(0, 0, 0));
  cam->set_resolution_scale(0.1f);
  EXPECT_EQ(cam->resolution_scale(), 0.25f) << "clamped";
  cam->set_resolution_scale(1.0f);

  hooks.remove(before);
  hooks.remove(after);

  // A camera over the whole window clears all of it (the frame's own clear is left out).
  cam->viewport = {0, 0, 1, 1};
  pass.changes = false;
  engine.frame();
  px = window.window().read_frame(size);
  EXPECT_EQ(at(5, 195), glm::ivec3(0, 255, 0));
  EXPECT_EQ(at(100, 100), glm::ivec3(255, 0, 0));
  window.detach();
}

TEST_P(CameraFrameProfiles, MaterialTexturesRepeatWithTheirTiling) {
  // A picture red on its left half, blue on its right, tiled twice across a quad that fills
  // the picture: red, blue, red, blue.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("saltline_tiling_" + std::to_string(::getpid()) + (GetParam() ? "_es" : "_core"));
  test_pictures::write_picture(dir / "test" / "halves.png", 4, 1, [](int x, int) {
    return x < 2 ? glm::ivec3(255, 0, 0) : glm::ivec3(0, 0, 255);
  });
  engine::EngineConfig config;
  auto roots = config.resources.roots();
  roots.push_back(dir);
  config.resources = engine::Resources(roots);
  engine::Engine engine(std::move(config));
  platform::sdl::SdlPlatform window(window_options(GetParam()), engine.resources());
  window.attach(engine);
  engine.scenes().set_builder([&](engine::Scene& s) {
    auto& cam = s.create("Main Camera").add_component<Camera>();
    cam.orthographic = true;
    cam.orthographic_size = 0.5f;  // the unit quad fills the square window
    engine::Object& q = s.create("quad");
    q.transform().set_position({0, 0, 5});
    q.add_component<MeshFilter>().mesh = make_quad_mesh();
    auto& r = q.add_component<MeshRenderer>();
    r.material = std::make_shared<Material>("unlit");
    r.material->params().set_texture("_MainTex", "test/halves");
    r.material->params().set_texture_scale("_MainTex", {2, 1});
  });
  engine.scenes().load("S");
  engine.frame();
  glm::ivec2 size;
  const auto px = window.window().read_frame(size);
  auto at = [&](float fraction) {
    const std::size_t i =
        (100 * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(fraction * size.x)) * 4;
    return glm::ivec3(px[i], px[i + 1], px[i + 2]);
  };
  const glm::ivec3 red{255, 0, 0}, blue{0, 0, 255};
  EXPECT_EQ(at(1 / 8.0f), red);
  EXPECT_EQ(at(3 / 8.0f), blue);
  EXPECT_EQ(at(5 / 8.0f), red) << "the second tile repeats the picture";
  EXPECT_EQ(at(7 / 8.0f), blue);
  window.detach();
  std::filesystem::remove_all(dir);
}

// In a wide window the bars beside the camera's 9:16 column repeat its picture, mirrored copy
// by copy; a renderer marked "in_bars": false (the float) shows in the column only: it is drawn
// after the copies, at full resolution and at a reduced one.
TEST_P(CameraFrameProfiles, TheBarsRepeatTheColumnWithoutWhatIsKeptOut) {
  engine::Engine engine;
  platform::sdl::SdlPlatform window(window_options(GetParam(), 400, 200), engine.resources());
  window.attach(engine);
  Camera* cam = nullptr;
  engine.scenes().set_builder([&](engine::Scene& s) {
    cam = &s.create("Main Camera").add_component<Camera>();
    cam->orthographic = true;
    cam->orthographic_size = 0.5f;
    cam->viewport = {0.36f, 0, 0.28f, 1};  // pixels 144 .. 256: the centred column
    cam->background = {0, 1, 0, 1};
    for (const auto& [name, x, colour, in_bars] : {std::tuple{"float", -0.15f, glm::vec4(1, 0, 0, 1), false},
                                                   std::tuple{"buoy", 0.15f, glm::vec4(0, 0, 1, 1), true}}) {
      engine::Object& q = s.create(name);
      q.transform().set_position({x, 0, 5});
      q.transform().set_local_scale({0.1f, 0.1f, 1});
      q.add_component<MeshFilter>().mesh = make_quad_mesh();
      auto& r = q.add_component<MeshRenderer>();
      r.material = std::make_shared<Material>("unlit");
      r.material->params().set_vector("_Color", colour);
      r.in_bars = in_bars;
    }
  });
  engine.scenes().load("S");
  for (float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    cam->set_resolution_scale(scale);
    engine.frame();
    glm::ivec2 size;
    const auto px = window.window().read_frame(size);
    // The bars are dimmed under the UI's shade: a colour is told by its strongest channel.
    auto strongest = [&](int x) {
      const std::size_t i = (100 * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
      const glm::ivec3 c(px[i], px[i + 1], px[i + 2]);
      return c.r > c.g && c.r > c.b ? 'r' : c.g > c.b ? 'g' : 'b';
    };
    // The float at x 170 and the buoy at 230 in the column; each copy beside it is mirrored.
    EXPECT_EQ(strongest(170), 'r') << "the float in the column";
    EXPECT_EQ(strongest(230), 'b') << "the buoy in the column";
    EXPECT_EQ(strongest(58), 'b') << "the buoy in the left copy";
    EXPECT_EQ(strongest(282), 'b') << "the buoy in the right copy";
    EXPECT_EQ(strongest(118), 'g') << "the float left out of the left copy";
    EXPECT_EQ(strongest(342), 'g') << "the float left out of the right copy";
  }
  window.detach();
}

// The parameter is the gles flag: false runs as Core33, true as GLES30.
INSTANTIATE_TEST_SUITE_P(Profiles, CameraFrameProfiles, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "GLES30" : "Core33"; });

// A pass that shows the depth-and-normals picture.
struct ShowDepthNormals : FullScreenPass {
  // A member, since prepare_pass hands out its address and the material has to outlive that call.
  Material material{"depth_normals_view"};
  std::string_view type_name() const override { return "show_depth_normals"; }
  Material* prepare_pass(Camera&) override { return &material; }
};

TEST(CameraFrame, TheDepthAndNormalsPictureHoldsViewNormalsAndDepth) {
  engine::Engine engine;
  platform::sdl::SdlPlatform window(window_options(false), engine.resources());
  window.attach(engine);
  engine.scenes().set_builder([&](engine::Scene& s) {
    engine::Object& c = s.create("Main Camera");
    auto& cam = c.add_component<Camera>();
    cam.depth_normals = true;
    cam.far_clip = 100;
    c.add_component<ShowDepthNormals>();
    engine::Object& q = s.create("quad");
    q.transform().set_position({0, 0, 50});
    q.transform().set_local_scale({40, 40, 1});
    q.add_component<MeshFilter>().mesh = make_quad_mesh();
    q.add_component<MeshRenderer>().material = std::make_shared<Material>("unlit");
  });
  engine.scenes().load("S");
  engine.frame();
  glm::ivec2 size;
  const auto px = window.window().read_frame(size);
  auto at = [&](int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
    return glm::ivec4(px[i], px[i + 1], px[i + 2], px[i + 3]);
  };
  // The quad faces the camera: view normal (0, 0, 1) -> rg 0.5; depth 50 of 100 -> b = 0.5.
  const glm::ivec4 centre = at(100, 100);
  EXPECT_NEAR(centre.r, 128, 1);
  EXPECT_NEAR(centre.g, 128, 1);
  EXPECT_NEAR(centre.b, 127, 2);
  EXPECT_EQ(at(2, 2), glm::ivec4(128, 128, 255, 255)) << "nothing there: depth 1";
  window.detach();
}

TEST(CameraFrame, EveryShaderCompilesForOpenGLES30AndCore33) {
  engine::Engine engine;
  const auto shaders = engine.resources().roots().front() / "shaders";
  for (bool gles : {false, true}) {
    SCOPED_TRACE(gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core");
    platform::sdl::SdlPlatform window(window_options(gles), engine.resources());
    ASSERT_EQ(window.window().gles(), gles) << window.window().gl_description();
    int compiled = 0;
    for (const auto& e : std::filesystem::directory_iterator(shaders)) {
      if (e.path().extension() != ".frag") continue;
      const std::string name = e.path().stem().string();
      const std::string vert =
          std::filesystem::exists(shaders / (name + ".vert")) ? name + ".vert" : "fullscreen.vert";
      EXPECT_NO_THROW(platform::sdl::GlProgram(platform::sdl::read_shader(engine.resources(), vert),
                                               platform::sdl::read_shader(engine.resources(), name + ".frag"),
                                               gles, name))
          << name;
      ++compiled;
    }
    EXPECT_GE(compiled, 3);
    // Variants: the same files with a name defined in front.
    for (const char* variant : {"sea#SEA_VERTEX_LIT"}) {
      const platform::sdl::ShaderSources src = platform::sdl::read_shader_pair(engine.resources(), variant);
      EXPECT_NO_THROW(platform::sdl::GlProgram(src.vertex, src.fragment, gles, variant)) << variant;
    }
  }
}

}  // namespace
