// The sea drawn in a window without a display: the sea shader lifts the grid by exactly the
// waves GetHeightAt computes; the sea test scene draws a sea with a horizon and a sky, its
// waves move and its box rides them; screenshots at three times of day go to test-output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scenefile/scenefile.h"
#include "platform/sdl/sdl_platform.h"
#include "scenekit/register.h"
#include "sea/ocean.h"
#include "sea/register.h"
#include "state/loaders.h"
#include "state/variables.h"

namespace {

namespace fs = std::filesystem;
using engine::render::Camera;
using game::sea::Ocean;

platform::sdl::PlatformOptions window_options(int w, int h) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  platform::sdl::PlatformOptions o;
  o.window = {w, h, "sea", true, false};
  o.sound = false;
  return o;
}

struct Picture {
  std::vector<unsigned char> px;
  glm::ivec2 size;
  glm::ivec3 at(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }
};

Picture read(platform::sdl::SdlPlatform& window) {
  Picture p;
  p.px = window.window().read_frame(p.size);
  return p;
}

std::string read_text(const fs::path& f) {
  std::ifstream in(f);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A probe shader: the real sea vertex shader with a fragment shader that writes, 16 bits in
// red and green, the world height (mode 0), x (mode 1) or z (mode 2) of what it draws.
fs::path write_probe_shaders() {
  const fs::path dir = fs::temp_directory_path() / ("saltline_sea_probe_" + std::to_string(::getpid()));
  fs::create_directories(dir / "shaders");
  const fs::path sea_vert = fs::path(SALTLINE_ASSETS_DIR) / "shaders" / "sea.vert";
  std::ofstream(dir / "shaders" / "sea_probe.vert") << read_text(sea_vert);
  std::ofstream(dir / "shaders" / "sea_probe.frag") << R"(
in vec3 v_world;
uniform float probe_mode;
uniform vec4 probe_range;  // lowest value, span
out vec4 o_color;
void main() {
  float v = probe_mode < 0.5 ? v_world.y : (probe_mode < 1.5 ? v_world.x : v_world.z);
  float q = floor(clamp((v - probe_range.x) / probe_range.y, 0.0, 1.0) * 65535.0 + 0.5);
  o_color = vec4(floor(q / 256.0) / 255.0, mod(q, 256.0) / 255.0, 0.0, 1.0);
}
)";
  return dir;
}

TEST(SeaWindow, TheShaderLiftsTheGridByTheWavesGetHeightAtComputes) {
  const fs::path probe = write_probe_shaders();
  engine::EngineConfig config;
  auto roots = config.resources.roots();
  roots.push_back(probe);
  config.resources = engine::Resources(roots);
  engine::Engine engine(std::move(config));
  platform::sdl::SdlPlatform window(window_options(240, 240), engine.resources());
  window.attach(engine);
  Ocean* ocean = nullptr;
  engine::render::Material* mat = nullptr;
  engine.scenes().set_builder([&](engine::Scene& s) {
    engine::Object& c = s.create("Main Camera");
    auto& cam = c.add_component<Camera>();
    cam.is_main = true;
    cam.far_clip = 200;
    c.transform().set_position({3, 9, -4});
    c.transform().set_euler_angles({55, 20, 0});
    engine::Object& sea = s.create("Ocean");
    sea.transform().set_position({0, -1, 0});
    sea.add_component<engine::render::MeshFilter>();
    auto& r = sea.add_component<engine::render::MeshRenderer>();
    r.material = std::make_shared<engine::render::Material>("sea_probe");
    r.material->params().set_texture("wv_NormalMap0", "sea/normal0");
    mat = r.material.get();
    ocean = &sea.add_component<Ocean>();
    ocean->SetWindAngle(30);
    const float scales[4] = {0.6f, 0.8f, 0.3f, 0}, lengths[4] = {9, 23, 14, 10}, angles[4] = {0, 40, 250, 0};
    for (int i = 0; i < 4; ++i) {
      ocean->SetWaveScale(i, scales[i]);
      ocean->SetWaveLength(i, lengths[i]);
      ocean->SetWaveAngle(i, angles[i]);
      ocean->SetWaveSpeed(i, 0);  // the same waves in every frame
      ocean->SetWaveSharpness(i, i == 1 ? 3.0f : 1.0f);
    }
    ocean->waveOffsets = {1.3f, 4.2f, 0.7f, 0};
  });
  engine.scenes().load("S");
  const glm::vec4 ranges[3] = {{-1.5f, 3, 0, 0}, {-100, 200, 0, 0}, {-100, 200, 0, 0}};
  Picture pics[3];
  for (int mode = 0; mode < 3; ++mode) {
    mat->params().set_float("probe_mode", static_cast<float>(mode));
    mat->params().set_vector("probe_range", ranges[mode]);
    engine.frame();
    pics[mode] = read(window);
  }
  auto decode = [&](int mode, int x, int y) {
    const glm::ivec3 c = pics[mode].at(x, y);
    return ranges[mode].x + static_cast<float>(c.r * 256 + c.g) / 65535.0f * ranges[mode].y;
  };
  int checked = 0;
  for (int y = 20; y < 240; y += 40)
    for (int x = 20; x < 240; x += 40) {
      const float h = decode(0, x, y), wx = decode(1, x, y), wz = decode(2, x, y);
      const float expected = ocean->GetHeightAt({wx, 0, wz});
      EXPECT_NEAR(h, expected, 0.01f) << "pixel " << x << "," << y << " at " << wx << "," << wz;
      ++checked;
    }
  EXPECT_EQ(checked, 36);
  // The waves reach above the base here and there: the heights are not all the same.
  EXPECT_GT(
      std::abs(decode(0, 20, 20) - decode(0, 220, 220)) + std::abs(decode(0, 220, 20) - decode(0, 20, 220)),
      0.01f);
  window.detach();
  fs::remove_all(probe);
}

// The sea test scene from its file, with the tables loaded and the time slot chosen.
struct SeaScene {
  engine::ComponentRegistry registry;
  engine::Engine engine;
  engine::physics::PhysicsWorld physics{engine};
  platform::sdl::SdlPlatform window{window_options(360, 640), engine.resources()};

  explicit SeaScene(int now_time) {
    engine::render::register_components(registry);
    engine::physics::register_components(registry);
    game::scenekit::register_components(registry);
    game::sea::register_components(registry);
    game::reset_variables();
    game::load_all_tables_but_strings(engine.resources());
    game::variables.now_time = now_time;
    game::variables.selected_map = 0;
    window.attach(engine);
    engine::scenefile::install(engine, registry);
    engine.scenes().load("Sea_test");
    engine.frame();
  }
  ~SeaScene() { window.detach(); }
  void run_seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 30); ++i) engine.frame();
  }
  engine::Object& find(const char* name) { return *engine.scenes().find(name); }
};

glm::vec3 average(const Picture& p, int y0, int y1) {
  glm::vec3 sum(0);
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < p.size.x; ++x) sum += glm::vec3(p.at(x, y));
  return sum / static_cast<float>((y1 - y0) * p.size.x);
}

TEST(SeaWindow, TheSeaTestSceneShowsASkyAboveAHorizonMovingWavesAndAFloatingBox) {
  SeaScene scene(6);  // noon
  auto& cam = *scene.find("Main Camera").get_component<Camera>();
  engine::Object& box = scene.find("box");
  auto* ocean = scene.find("Ocean").get_component<Ocean>();
  scene.run_seconds(4);
  const Picture a = read(scene.window);
  const platform::sdl::FrameCheck check = platform::sdl::check_frame(a.px, a.size);
  EXPECT_FALSE(check.blank());
  EXPECT_GT(check.distinct_colours, 50);

  // The horizon: straight ahead, far away; sky above it, sea below, and they differ.
  const glm::vec3 ahead = cam.object().transform().position() + glm::vec3(0, 0, 900);
  const int horizon = static_cast<int>((1 - cam.world_to_viewport_point({ahead.x, 0, ahead.z}).y) * a.size.y);
  ASSERT_GT(horizon, a.size.y / 20);
  ASSERT_LT(horizon, a.size.y / 2);
  const glm::vec3 sky = average(a, 0, horizon - 8), sea = average(a, horizon + 8, horizon + 60);
  EXPECT_GT(glm::length(sky - sea), 25.0f)
      << "sky " << sky.x << "," << sky.y << "," << sky.z << " sea " << sea.x << "," << sea.y << "," << sea.z;
  EXPECT_GT(sky.b, sky.r) << "a blue noon sky";

  // The waves move: the sea below the horizon changes from one second to the next.
  const float y0 = box.transform().position().y;
  scene.run_seconds(1);
  const Picture b = read(scene.window);
  int changed = 0;
  for (int y = horizon + 10; y < a.size.y; y += 7)
    for (int x = 0; x < a.size.x; x += 7)
      if (glm::length(glm::vec3(a.at(x, y) - b.at(x, y))) > 12) ++changed;
  EXPECT_GT(changed, 300);
  // The box rides the waves: it stays at the surface and moves up and down with it.
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 90; ++i) {
    scene.engine.frame();
    const glm::vec3 p = box.transform().position();
    EXPECT_NEAR(p.y, ocean->GetHeightAt(p), 0.6f) << "frame " << i;
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
  EXPECT_GT(highest - lowest, 0.15f) << "from " << y0;
}

TEST(SeaWindow, ScreenshotsAtThreeTimesOfDay) {
  const fs::path out = fs::path(SALTLINE_TEST_OUTPUT_DIR);
  fs::create_directories(out);
  struct Slot {
    int now_time;
    const char* name;
  };
  for (const Slot s : {Slot{3, "dawn"}, Slot{6, "noon"}, Slot{9, "sunset"}}) {
    SCOPED_TRACE(s.name);
    SeaScene scene(s.now_time);
    scene.run_seconds(3);
    const fs::path file = out / (std::string("sea_test_") + s.name + ".png");
    scene.window.save_screenshot(file);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(scene.window.check_last_frame().blank());
  }
}

}  // namespace
