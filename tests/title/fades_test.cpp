// The logo's three seconds and fade, and the one-second fade-in, over the virtual clock.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "scenekit/fixed_frame.h"
#include "scenekit/transaction.h"
#include "title/logo.h"

namespace {

// Steps an engine frame by frame and checks image alpha and visibility at chosen times. FadeTest
// builds the same scene for either behaviour, and its builder stores the pointers the tests read
// later, so frames are run before they are used. Checks on timing allow two or three frames of
// kFrameS, since a change shows only on a whole frame.
constexpr double kFrameS = 1.0 / 30.0;

// A canvas with the full-screen image "transaction" and the "logo", and `T` on a controller.
template <class T>
struct FadeTest : ::testing::Test {
  // The engine owns the scene; the three pointers below only refer into it and are null until the
  // builder has run.
  engine::Engine engine;
  engine::Object* cover = nullptr;
  engine::Object* logo_object = nullptr;
  T* fade = nullptr;

  void SetUp() override {
    engine.scenes().set_builder([this](engine::Scene& s) {
      fade = &s.create("controller").add_component<T>();
      engine::Object& canvas = s.create("Canvas");
      canvas.add_component<engine::ui::Canvas>();
      cover = &canvas.add_child("transaction");
      cover->add_component<engine::ui::Image>().set_color({0, 0, 0, 1});
      logo_object = &canvas.add_child("logo");
      logo_object->add_component<engine::ui::Image>();
    });
    engine.scenes().load("S");
  }
  // Runs whole frames, so it can end slightly past the time asked for. The 1e-9 keeps a sum of
  // frame times that falls just short through rounding from costing an extra frame.
  void run_until(double time_s) {
    while (engine.clock().time_since_start() < time_s - 1e-9) engine.frame();
  }
  float cover_alpha() { return cover->get_component<engine::ui::Image>()->color().a; }
};

using LogoTest = FadeTest<game::title::logo>;
using TransactionTest = FadeTest<game::scenekit::transaction>;

TEST_F(LogoTest, ShowsTheLogoForThreeSecondsThenFadesInFromBlack) {
  run_until(2.9);
  EXPECT_TRUE(logo_object->shown());
  EXPECT_TRUE(cover->shown());
  EXPECT_EQ(cover_alpha(), 1.0f);

  run_until(3.5);
  EXPECT_FALSE(logo_object->shown());
  EXPECT_TRUE(cover->shown());
  EXPECT_NEAR(cover_alpha(), 1.0f - fade->t_time(), 1e-6);
  // The fade starts when the logo goes at 3.0 s, so at 3.5 s half of its second is over and alpha
  // is 1 - 0.5 = 0.5.
  EXPECT_NEAR(cover_alpha(), 0.5f, 2 * kFrameS);
  const auto c = cover->get_component<engine::ui::Image>()->color();
  EXPECT_EQ(c.r + c.g + c.b, 0.0f);

  run_until(4.0 + 3 * kFrameS);
  EXPECT_FALSE(cover->shown());
  // t_time has run past 1 by now, so a plain 1 - t_time would be negative; alpha must stop at 0 or
  // above.
  EXPECT_GE(cover_alpha(), 0.0f);
  EXPECT_GT(fade->t_time(), 1.0f);
}

TEST_F(TransactionTest, FadesInFromBlackOverOneSecondThenHides) {
  run_until(0.5);
  EXPECT_TRUE(cover->shown());
  EXPECT_NEAR(cover_alpha(), 0.5f, 2 * kFrameS);
  EXPECT_TRUE(logo_object->shown());  // only the logo behaviour hides the logo

  // At exactly one second the cover is still shown; it is hidden on a later frame, within the
  // three allowed below.
  run_until(1.0);
  EXPECT_TRUE(cover->shown());
  run_until(1.0 + 3 * kFrameS);
  EXPECT_FALSE(cover->shown());
  EXPECT_GE(cover_alpha(), 0.0f);
}

TEST(FixedFrame, TurnsVerticalSyncOffAndCapsAt30FramesPerSecond) {
  engine::Engine engine;
  // Starts from the opposite settings, so the checks can pass only if the component changes both.
  engine.clock().set_target_fps(60);
  engine.clock().set_vsync(true);
  engine.scenes().set_builder(
      [](engine::Scene& s) { s.create("c").add_component<game::scenekit::fixed_frame>(); });
  engine.scenes().load("S");
  engine.frame();
  EXPECT_EQ(engine.clock().target_fps(), 30);
  EXPECT_FALSE(engine.clock().vsync());
}

}  // namespace
