// Audio sources follow their object's shown state; the global volume and the pitch reach the
// backend.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace {

using engine::audio::AudioSource;
using engine::audio::NullAudioBackend;

// Runs real audio sources in a small scene against a NullAudioBackend, which records starts,
// voices and volume instead of playing sound. SetUp installs the backend before it loads the
// scene, so the start of "bgm" on load is already recorded. The scene builder fills in manager,
// from which the tests find the two sounds; "touch" is hidden before it gets its source and so
// stays silent until a test shows it.
struct AudioSourceTest : ::testing::Test {
  NullAudioBackend backend;
  engine::Engine eng;
  engine::Object* manager = nullptr;
  void SetUp() override {
    engine::audio::set_backend(eng, &backend);
    eng.scenes().set_builder([this](engine::Scene& s) {
      manager = &s.create("SoundManager");
      auto& touch = manager->add_child("touch");
      touch.hide();
      touch.add_component<AudioSource>().configure(nlohmann::json::parse(R"({"clip":"sound/touch"})"));
      auto& bgm = manager->add_child("bgm");
      bgm.add_component<AudioSource>().configure(
          nlohmann::json::parse(R"({"clip":"sound/bgm","loop":true,"volume":0.3})"));
    });
    eng.scenes().load("S");
  }
  void TearDown() override { engine::audio::set_backend(eng, nullptr); }
};

TEST_F(AudioSourceTest, PlaysWhenShownAndRestartsWhenHiddenAndShownAgain) {
  auto* touch = manager->find_child("touch");
  EXPECT_EQ(backend.starts().count("sound/touch"), 0u) << "a hidden sound does not play";
  EXPECT_EQ(backend.starts().at("sound/bgm"), 1);
  touch->show();
  // A frame runs after the first show before the start is checked; the later restart is expected
  // without one.
  eng.frame();
  EXPECT_EQ(backend.starts().at("sound/touch"), 1);
  EXPECT_TRUE(touch->get_component<AudioSource>()->is_playing());
  touch->hide();
  EXPECT_FALSE(touch->get_component<AudioSource>()->is_playing());
  touch->show();
  EXPECT_EQ(backend.starts().at("sound/touch"), 2);
  // The two voices are the music and the new touch sound; an old voice left behind would make
  // three.
  EXPECT_EQ(backend.voices().size(), 2u) << "the restart replaced the old voice";
  manager->hide();
  EXPECT_TRUE(backend.voices().empty()) << "hiding the parent stops its sounds";
}

TEST_F(AudioSourceTest, LoopVolumeAndGlobalVolumeReachTheBackend) {
  auto* bgm = manager->find_child("bgm")->get_component<AudioSource>();
  // With "touch" still hidden, the music is the only voice, so begin() below is sure to be the
  // music's.
  ASSERT_EQ(backend.voices().size(), 1u);
  EXPECT_TRUE(backend.voices().begin()->second.loop);
  bgm->set_volume(0.7f);
  EXPECT_FLOAT_EQ(backend.voices().begin()->second.volume, 0.7f);
  bgm->set_volume(3);
  EXPECT_FLOAT_EQ(bgm->volume(), 1.0f) << "volumes are clamped to 0..1";
  engine::audio::set_global_volume(eng, 0);
  EXPECT_EQ(backend.global_volume(), 0);
  NullAudioBackend other;
  engine::audio::set_backend(eng, &other);
  EXPECT_EQ(other.global_volume(), 0) << "a new backend gets the global volume";
  engine::audio::set_global_volume(eng, 1);
  // The local backend is destroyed when this test body ends, so the fixture's backend has to be
  // put back before then.
  engine::audio::set_backend(eng, &backend);
  EXPECT_THROW(bgm->configure(nlohmann::json::parse(R"({"clip":"a","speed":2})")), std::invalid_argument);
}

TEST_F(AudioSourceTest, PitchReachesThePlayingVoiceAndEveryRestart) {
  auto* touch = manager->find_child("touch");
  auto* source = touch->get_component<AudioSource>();
  // Takes the voice with the highest key, which is the touch sound because it starts after the
  // music. It returns a copy, so it must be called again after every change.
  auto voice = [&] {
    return backend.voices().at(source->is_playing() ? backend.voices().rbegin()->first : 0);
  };
  // Set while nothing plays, so the value has to be kept by the source until a voice exists.
  source->set_pitch(1.4f);
  touch->show();
  ASSERT_TRUE(source->is_playing());
  EXPECT_FLOAT_EQ(voice().pitch, 1.4f) << "a voice starts at the source's pitch";
  source->set_pitch(0.8f);
  EXPECT_FLOAT_EQ(voice().pitch, 0.8f) << "and follows it while it plays";
  touch->hide();
  touch->show();
  EXPECT_FLOAT_EQ(voice().pitch, 0.8f) << "a restart keeps it";
  source->set_pitch(9);
  EXPECT_FLOAT_EQ(source->pitch(), AudioSource::kMaxPitch);
  source->set_pitch(0);
  EXPECT_FLOAT_EQ(source->pitch(), AudioSource::kMinPitch);
  source->configure(nlohmann::json::parse(R"({"pitch":1.25})"));
  EXPECT_FLOAT_EQ(source->pitch(), 1.25f);
}

}  // namespace
