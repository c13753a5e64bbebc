// Camera fitting: 9:16 and taller screens keep the whole viewport; wider ones get a centred
// 9:16 column with bars at the sides.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "platform/headless/headless_platform.h"
#include "scenekit/camera_resolution.h"

namespace {

// Returns the viewport as it stands right after loading a one-camera scene on a headless screen of
// the given size. No frame is run, so the fitting has to happen during the load.
engine::render::ViewRect fitted(int w, int h, engine::render::ViewRect start = {}) {
  engine::EngineConfig config;
  platform::headless::HeadlessOptions options;
  options.screen = {w, h};
  // The device needs the settings inside config, so it must be made before config is moved into
  // the engine.
  config.device = platform::headless::make_device(*config.settings, options);
  engine::Engine engine(std::move(config));
  engine::render::Camera* camera = nullptr;
  engine.scenes().set_builder([&](engine::Scene& s) {
    engine::Object& o = s.create("Main Camera");
    camera = &o.add_component<engine::render::Camera>();
    // Set before the fitting component is added, so that component finds the starting viewport in
    // place.
    camera->viewport = start;
    o.add_component<game::scenekit::camera_resolution>();
  });
  engine.scenes().load("S");
  return camera->viewport;
}

TEST(CameraResolution, KeepsA916PictureCentred) {
  struct Case {
    const char* screen;
    int w, h;
    float x, width;
  };
  // The width is the share of the screen a 9:16 column fills at full height. At 1536x2048 the
  // column is 2048 * 9 / 16 = 1152 wide, 1152 / 1536 = 0.75, and the remaining 0.25 is halved into
  // x = 0.125. On taller screens that share would exceed 1, so the picture stays whole.
  const Case cases[] = {
      {"9:16 phone", 720, 1280, 0.0f, 1.0f},
      {"9:16 full HD", 1080, 1920, 0.0f, 1.0f},
      {"taller 9:19.5", 1080, 2340, 0.0f, 1.0f},
      {"taller 9:20", 720, 1600, 0.0f, 1.0f},
      {"3:4 tablet", 1536, 2048, 0.125f, 0.75f},
      {"2:3", 1000, 1500, (1.0f - 0.84375f) / 2, 0.84375f},
      {"square", 1000, 1000, (1.0f - 0.5625f) / 2, 0.5625f},
      {"landscape 16:9", 1280, 720, (1.0f - 0.31640625f) / 2, 0.31640625f},
  };
  for (const Case& c : cases) {
    const auto v = fitted(c.w, c.h);
    EXPECT_NEAR(v.x, c.x, 1e-5) << c.screen;
    EXPECT_NEAR(v.width, c.width, 1e-5) << c.screen;
    EXPECT_EQ(v.y, 0.0f) << c.screen;
    EXPECT_EQ(v.height, 1.0f) << c.screen;
  }
}

TEST(CameraResolution, ChangesOnlyTheLeftEdgeAndWidth) {
  const engine::render::ViewRect start{0.0f, 0.1f, 1.0f, 0.8f};
  EXPECT_EQ(fitted(720, 1280, start), start);  // left alone
  const auto v = fitted(1536, 2048, start);
  EXPECT_NEAR(v.x, 0.125f, 1e-6);
  EXPECT_NEAR(v.width, 0.75f, 1e-6);
  EXPECT_EQ(v.y, 0.1f);
  EXPECT_EQ(v.height, 0.8f);
}

}  // namespace
