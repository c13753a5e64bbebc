// The fishing screen's small behaviours: text effects fading out and restarting, pulsing texts
// and images, the birds' descriptors, draws and light, and the music and ambience fades.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing/effects/ani_object.h"
#include "fishing/effects/hit_effect.h"
#include "fishing/effects/pulse.h"
#include "fishing/effects/sound.h"
#include "platform/headless/headless_platform.h"
#include "state/variables.h"

namespace {

using game::variables;

// Each test gets its own headless engine and an empty scene, and builds the objects it needs. The
// game variables are global, so they are reset on both sides of a test to keep one test's state
// out of the next.
struct EffectsTest : ::testing::Test {
  std::unique_ptr<engine::Engine> engine;
  engine::Scene* scene = nullptr;

  void SetUp() override {
    game::reset_variables();
    engine::EngineConfig config;
    config.device = platform::headless::make_device(*config.settings, {});
    engine = std::make_unique<engine::Engine>(std::move(config));
    engine->scenes().set_builder([](engine::Scene&) {});
    engine->scenes().load("Main_scene");
    scene = engine->scenes().active();
  }
  void TearDown() override {
    // The engine goes first, so anything a component might write to the variables while being
    // destroyed is still wiped by the reset below.
    engine.reset();
    game::reset_variables();
  }
  // How much time a frame covers is set by the clock's virtual frame, so a test must choose that
  // before it counts steps as seconds.
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine->frame();
  }
};

TEST_F(EffectsTest, TextEffectFadesOverTwoSecondsAndKeepsItsAlphaWhenRestarted) {
  engine::Object& effect = scene->create("effect_hit");
  auto& text = effect.add_component<engine::ui::Text>();
  text.set_color({1, 0.3f, 0.3f, 1});
  auto& plate = effect.add_component<engine::ui::Image>();
  // The plate starts at 0.8 rather than 1 so the test can tell scaling from copying: at half fade
  // it should be near 0.4, not 0.5.
  plate.set_color({0.1f, 0.1f, 0.1f, 0.8f});
  effect.add_component<game::fishing::hit_effect>();
  engine->clock().set_virtual_frame(engine::Clock::kFixedStepS);
  steps(1);
  steps(50);  // one second
  ASSERT_TRUE(effect.shown_self());
  const float half = text.color().a;
  EXPECT_NEAR(half, 0.5f, 0.02f);
  EXPECT_NEAR(plate.color().a, 0.8f * half, 1e-5f) << "the plate fades with the words";
  effect.hide();
  effect.show();  // shown again while fading: it goes on from where it was
  steps(1);
  // A fade that restarted on show would be back near 1 here, so a value below the one saved before
  // hiding proves it carried on.
  EXPECT_LT(text.color().a, half);
  // About half of the two-second fade is left, and 60 frames at 50 a second cover 1.2 seconds,
  // enough to finish it.
  steps(60);
  EXPECT_FALSE(effect.shown_self()) << "hidden once faded out";
  EXPECT_FLOAT_EQ(text.color().a, 1) << "its alpha is reset for the next time";
  EXPECT_FLOAT_EQ(text.color().r, 1);
  EXPECT_FLOAT_EQ(plate.color().a, 0.8f) << "and the plate's";
}

TEST(Pulse, AlphaSteps) {
  // The alpha moves in steps of 0.1 of the gap, up in the first half and down in the second. A gap
  // of 0.45 is in step 4, so the text has 0.2 + 4 x 0.2 = 1.0 and the image 0.4 + 4 x 0.1 = 0.8. A
  // gap of 1.0 stays on the last step.
  struct Case {
    float gap, text, image;
  } cases[] = {{0, 0.2f, 0.4f},     {0.05f, 0.2f, 0.4f}, {0.1f, 0.4f, 0.5f}, {0.45f, 1.0f, 0.8f},
               {0.55f, 0.8f, 0.7f}, {0.95f, 0.0f, 0.3f}, {1.0f, 0.0f, 0.3f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(game::fishing::text_pulse_alpha(c.gap), c.text) << c.gap;
    EXPECT_FLOAT_EQ(game::fishing::image_pulse_alpha(c.gap), c.image) << c.gap;
  }
}

TEST_F(EffectsTest, BirdsAreAddedOnEveryStartAndWaitForTheResultPopup) {
  scene->create("bird").add_component<engine::ui::Image>();
  engine::Object& flock = scene->create("birds");
  auto& birds = flock.add_component<game::fishing::ani_object>();
  steps(1);
  ASSERT_EQ(variables.AniObj_list.size(), 5u);
  EXPECT_EQ(variables.AniObj_list[0].file_name, "bird1_");
  EXPECT_EQ(variables.AniObj_list[4].frame_max, 4);
  engine::Object& second = scene->create("birds2");
  second.add_component<game::fishing::ani_object>();
  steps(1);
  EXPECT_EQ(variables.AniObj_list.size(), 10u) << "a second start appends the five again";

  variables.is_result_open = true;
  // An unchanged speed stands for "no new bird", since choosing one draws a new speed.
  const float speed = birds.speed_now();
  birds.select_aniobj();
  EXPECT_EQ(birds.speed_now(), speed) << "no new bird while a result popup is open";
  variables.is_result_open = false;
  // The speed is random, so several draws are checked against the range 30 x 0.4 = 12 to 30 x 0.8
  // = 24.
  for (int i = 0; i < 20; ++i) {
    birds.select_aniobj();
    EXPECT_GE(birds.speed_now(), 30 * 0.4f);
    EXPECT_LE(birds.speed_now(), 30 * 0.8f);
  }
}

TEST_F(EffectsTest, BirdsAreLitByTheTripsSky) {
  variables.skylist = {{"sky/night", "9FB4E0", 120, 3, 0.15f, "", ""},
                       {"sky/noon", "FFFFF2", 600, 4.5f, 0.8f, "", ""}};
  // now_time picks the row of skylist: 0 is the night row and 1 the noon row. 7 is past the end of
  // the two rows, and the tint must then stay exactly white.
  struct Case {
    int now_time;
    float most, least;  // bounds of the tint's channels
  } cases[] = {{0, 0.45f, 0.2f}, {1, 1, 0.95f}, {7, 1, 1} /* no sky row: as painted */};
  for (const Case& c : cases) {
    variables.now_time = c.now_time;
    engine::Object& bird = scene->create("bird");
    auto& image = bird.add_component<engine::ui::Image>();
    // An opacity other than 1 shows up a tint that overwrites alpha along with the colour.
    image.set_color({1, 1, 1, 0.9f});
    scene->create("birds").add_component<game::fishing::ani_object>();
    steps(1);
    const glm::vec4 tint = image.color();
    for (float channel : {tint.r, tint.g, tint.b}) {
      EXPECT_LE(channel, c.most) << c.now_time;
      EXPECT_GE(channel, c.least) << c.now_time;
    }
    EXPECT_FLOAT_EQ(tint.a, 0.9f) << "the picture keeps its opacity";
    // The picture is looked up by the name "bird", so the old one gives up that name before the
    // next case creates its own.
    bird.set_name("flown");
  }
}

TEST_F(EffectsTest, MusicFadesOutAndTheGroundsAmbienceFadesIn) {
  engine::Object& manager = scene->create("SoundManager");
  manager.add_component<game::fishing::sound>();
  for (const char* name : {"bgm", "point1", "point2", "point3", "point4"})
    manager.add_child(name).add_component<engine::audio::AudioSource>();
  // At 0.1 seconds a frame, the ten steps below make one second of fading.
  engine->clock().set_virtual_frame(0.1);
  steps(2);
  EXPECT_TRUE(manager.find_child("bgm")->shown_self());
  EXPECT_FLOAT_EQ(manager.find_child("bgm")->get_component<engine::audio::AudioSource>()->volume(), 0.3f);
  EXPECT_FALSE(manager.find_child("point3")->shown_self());

  variables.is_ingame = true;
  variables.selected_map = 5;
  steps(10);  // one second
  auto* ambient = manager.find_child("point3");
  EXPECT_TRUE(ambient->shown_self()) << "grounds 4 and 5 have the third ambience";
  EXPECT_NEAR(ambient->get_component<engine::audio::AudioSource>()->volume(), 0.3f, 0.04f);
  // The two fades run at different rates: in the same second the music only drops from 0.3 to 0.2,
  // while the ambience climbs from silence to about 0.3.
  EXPECT_NEAR(manager.find_child("bgm")->get_component<engine::audio::AudioSource>()->volume(), 0.2f, 0.02f);
  // Several grounds share one ambience, so the child's number is not the ground's: ground 3 plays
  // "point2" and ground 5 above plays "point3".
  EXPECT_STREQ(game::fishing::ambient_sound_of(0), "point1");
  EXPECT_STREQ(game::fishing::ambient_sound_of(3), "point2");
  EXPECT_STREQ(game::fishing::ambient_sound_of(10), "point4");
}

}  // namespace
