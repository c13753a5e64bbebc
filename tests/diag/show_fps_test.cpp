// The frame-rate overlay over the virtual clock: settling, the worst value and its reset,
// the first drawings, and the label's place and size from the screen.
#include <gtest/gtest.h>

#include "diag/immediate_label.h"
#include "diag/show_fps.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "platform/headless/headless_platform.h"

namespace {

using game::diag::show_fps;

// Draws the overlays each frame, as the renderer does.
struct GuiPass : engine::FrameSystem {
  // Kept so that the destructor can take this pass out of the engine again; the engine must
  // therefore outlive the pass.
  engine::Engine& engine;
  std::vector<game::diag::ImmediateLabel> last;
  explicit GuiPass(engine::Engine& e) : engine(e) { engine.add_system(*this); }
  ~GuiPass() override { engine.remove_system(*this); }
  void on_draw() override { last = game::diag::draw_immediate_labels(engine.scenes()); }
};

// Makes an engine configuration with a headless device of the given screen size. The device is
// built on the configuration's own settings, so device and engine share one store.
engine::EngineConfig config_for_screen(int w, int h) {
  engine::EngineConfig config;
  platform::headless::HeadlessOptions options;
  options.screen = {w, h};
  config.device = platform::headless::make_device(*config.settings, options);
  return config;
}

// Each engine frame advances the virtual clock and lets `gui` collect the labels drawn, so a test
// steps time and then reads the text. The member order matters: `gui` registers with `engine` when
// constructed and must be destroyed before it.
struct ShowFpsTest : ::testing::Test {
  engine::Engine engine{config_for_screen(720, 1280)};
  GuiPass gui{engine};
  // Set by the scene builder during load, so it is null until SetUp has run.
  show_fps* overlay = nullptr;

  void SetUp() override {
    engine.scenes().set_builder(
        [this](engine::Scene& s) { overlay = &s.create("fps").add_component<show_fps>(); });
    engine.scenes().load("S");
  }
  // Stops at the first frame that reaches the time. The 1e-9 margin absorbs rounding in the summed
  // frame lengths, which could otherwise cost one extra frame.
  void run_until(double time_s) {
    while (engine.clock().time_since_start() < time_s - 1e-9) engine.frame();
  }
  // Needs at least one drawn frame: at(0) throws while no label has been collected.
  const std::string& label() { return gui.last.at(0).text; }
};

// A frame time of zero makes the rate infinite. The worst value only moves down, so an infinite
// rate leaves it at its starting 100.
TEST_F(ShowFpsTest, FirstDrawingWithNoFrameTimeShowsInfinityAndKeepsTheWorstAt100) {
  engine.frame();  // the first frame has no length
  EXPECT_EQ(label(), "0.0ms (Infinity) //worst : 100.0");
  EXPECT_FLOAT_EQ(overlay->worstFps, 100.0f);
}

TEST_F(ShowFpsTest, SettlesAt33msAnd30FpsAtASteady30FramesPerSecond) {
  run_until(10.0);
  EXPECT_EQ(label(), "33.3ms (30.0) //worst : 30.0");
  EXPECT_NEAR(overlay->deltaTime, 1.0 / 30.0, 1e-5);
  EXPECT_EQ(game::diag::format_one_decimal(overlay->worstFps), "30.0");
  EXPECT_EQ(overlay->text, label());
}

TEST_F(ShowFpsTest, ASlowFrameLowersTheWorstUntilTheResetAt15Seconds) {
  run_until(5.0);
  engine.clock().set_virtual_frame(0.3);  // one slow frame of 300 ms
  engine.frame();
  // Zero returns the clock to its normal frame length; the runs below need time to keep moving.
  engine.clock().set_virtual_frame(0);
  const float worst_after_slow_frame = overlay->worstFps;
  EXPECT_LT(worst_after_slow_frame, 20.0f);

  run_until(14.9);
  // The frames since then were faster, yet the worst value has not risen: only the reset can raise
  // it.
  EXPECT_FLOAT_EQ(overlay->worstFps, worst_after_slow_frame);
  run_until(15.1);
  // Reset to 100, then lowered again by the current rate at the next drawing.
  EXPECT_GT(overlay->worstFps, 29.9f);
  EXPECT_LT(overlay->worstFps, 31.0f);
  EXPECT_NEAR(overlay->worstFps, overlay->fps, 1.0f);
}

TEST_F(ShowFpsTest, TheResetRepeatsEvery15Seconds) {
  run_until(20.0);
  // Far below the real rate of about 30, so no drawing can lower it further and a change can only
  // come from a reset. It must hold until 29.9 and be gone by 30.2, which places the second reset
  // at 30 seconds.
  overlay->worstFps = 1.0f;
  run_until(29.9);
  EXPECT_FLOAT_EQ(overlay->worstFps, 1.0f);
  run_until(30.2);
  EXPECT_GT(overlay->worstFps, 29.0f);
}

// The label spans the full width. Its font is 2% of the screen height and its box 4%, with
// fractions dropped: a height of 1280 gives 25.6 and 51.2, so 25 and 51, and 2048 gives 40.96 and
// 81.92, so 40 and 81.
TEST(ShowFpsLayout, RectAndStyleFollowTheScreenSize) {
  struct Case {
    int w, h, font_px, rect_h_px;
  };
  for (const Case c : {Case{720, 1280, 25, 51}, Case{1080, 1920, 38, 76}, Case{1536, 2048, 40, 81}}) {
    engine::Engine engine{config_for_screen(c.w, c.h)};
    show_fps* overlay = nullptr;
    engine.scenes().set_builder(
        [&](engine::Scene& s) { overlay = &s.create("fps").add_component<show_fps>(); });
    engine.scenes().load("S");
    EXPECT_EQ(overlay->rect, (game::diag::LabelRect{0, 0, c.w, c.rect_h_px})) << c.w << "x" << c.h;
    EXPECT_EQ(overlay->style.font_size_px, c.font_px) << c.w << "x" << c.h;
    EXPECT_EQ(overlay->style.color, (std::array<float, 4>{0, 0, 0, 1}));
    EXPECT_EQ(overlay->style.anchor, game::diag::LabelAnchor::UpperLeft);
  }
}

// Draws the same scene twice with no frame in between, so hiding the object must take effect at
// once.
TEST(ShowFpsLabels, HiddenOverlaysAreNotDrawn) {
  engine::Engine engine;
  engine::Object* fps = nullptr;
  engine.scenes().set_builder([&](engine::Scene& s) {
    fps = &s.create("fps");
    fps->add_component<show_fps>();
  });
  engine.scenes().load("S");
  engine.frame();
  EXPECT_EQ(game::diag::draw_immediate_labels(engine.scenes()).size(), 1u);
  fps->hide();
  EXPECT_TRUE(game::diag::draw_immediate_labels(engine.scenes()).empty());
}

}  // namespace
