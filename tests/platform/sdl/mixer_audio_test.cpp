// Sound through SDL2_mixer on the dummy driver: voices start, stop, follow the volumes (the
// long music loop streamed) and the pitch, and a missing clip plays nothing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "platform/sdl/mixer_audio.h"

namespace {

TEST(MixerAudio, VoicesFollowTheirSourcesAndTheVolumes) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Engine engine;
  platform::sdl::MixerAudio mixer(engine.resources());
  engine::audio::set_backend(engine, &mixer);
  auto& audio = engine::audio::backend(engine);
  ASSERT_EQ(&audio, &mixer);
  // A short clip plays on a channel of its own.
  const auto voice = audio.play("sound/touch", 0.5f, true);
  ASSERT_NE(voice, 0u) << "sound/touch is a generated asset (build generated_assets)";
  EXPECT_TRUE(audio.playing(voice));
  int channel = -1;
  for (int ch = 0; ch < platform::sdl::MixerAudio::kChannels; ++ch)
    if (Mix_Playing(ch)) channel = ch;
  ASSERT_GE(channel, 0);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  engine::audio::set_global_volume(engine, 0.5f);
  EXPECT_EQ(Mix_Volume(channel, -1), 32) << "source 0.5 x global 0.5";
  engine::audio::set_global_volume(engine, 1.0f);
  audio.stop(voice);
  EXPECT_FALSE(audio.playing(voice));

  // A pitched voice plays its clip resampled on the same channel: an octave up is half as long.
  const auto drag = audio.play("sound/drag", 0.5f, true);
  ASSERT_NE(drag, 0u);
  int drag_channel = -1;
  for (int ch = 0; ch < platform::sdl::MixerAudio::kChannels; ++ch)
    if (Mix_Playing(ch)) drag_channel = ch;
  ASSERT_GE(drag_channel, 0);
  const Uint32 recorded = Mix_GetChunk(drag_channel)->alen;
  struct Case {
    float pitch;
    double length;  // of the recorded clip
  } cases[] = {{2.0f, 0.5}, {1.4f, 1 / 1.4142}, {0.5f, 2.0}, {1.02f, 1.0}};
  for (const Case& c : cases) {
    audio.set_pitch(drag, c.pitch);
    EXPECT_TRUE(audio.playing(drag)) << c.pitch;
    ASSERT_NE(Mix_GetChunk(drag_channel), nullptr);
    EXPECT_NEAR(Mix_GetChunk(drag_channel)->alen / static_cast<double>(recorded), c.length, 0.01) << c.pitch;
    EXPECT_EQ(Mix_Volume(drag_channel, -1), MIX_MAX_VOLUME / 2) << "the volume stays";
  }
  // A screen left behind keeps no idle sounds: what still plays is kept, the rest freed
  // (and loaded again when played).
  const auto touch = audio.play("sound/touch", 1.0f, true);
  ASSERT_NE(touch, 0u);
  ASSERT_EQ(mixer.decoded_clips(), 5u) << "touch, drag and its three pitched copies";
  audio.stop(touch);
  mixer.forget_idle_clips();
  EXPECT_EQ(mixer.decoded_clips(), 1u) << "drag, playing at its own pitch";
  EXPECT_TRUE(audio.playing(drag));
  audio.stop(drag);
  mixer.forget_idle_clips();
  EXPECT_EQ(mixer.decoded_clips(), 0u);
  const auto again = audio.play("sound/touch", 1.0f, false);
  EXPECT_NE(again, 0u) << "loaded again";
  audio.stop(again);

  // The long music loop is streamed from its file, not decoded whole, with the same volumes.
  const auto music = audio.play("sound/bgm", 0.5f, true);
  ASSERT_NE(music, 0u);
  EXPECT_TRUE(audio.playing(music));
  EXPECT_TRUE(Mix_PlayingMusic());
  for (int ch = 0; ch < platform::sdl::MixerAudio::kChannels; ++ch) EXPECT_FALSE(Mix_Playing(ch)) << ch;
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  engine::audio::set_global_volume(engine, 0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);
  engine::audio::set_global_volume(engine, 1.0f);
  audio.set_volume(music, 1.0f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  audio.stop(music);
  EXPECT_FALSE(audio.playing(music));
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(audio.play("sound/no_such_sound", 1, false), 0u);

  // A source on a hidden object starts when shown.
  engine::audio::AudioSource* source = nullptr;
  engine.scenes().set_builder([&](engine::Scene& s) {
    auto& o = s.create("touch");
    o.hide();
    source = &o.add_component<engine::audio::AudioSource>();
    source->set_clip("sound/touch");
  });
  engine.scenes().load("S");
  EXPECT_FALSE(source->is_playing());
  source->object().show();
  EXPECT_TRUE(source->is_playing());
  source->object().hide();
  EXPECT_FALSE(source->is_playing());
  engine::audio::set_backend(engine, nullptr);  // the mixer goes before the engine
}

}  // namespace
