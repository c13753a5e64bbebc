// Sound through SDL2_mixer on the dummy driver: voices start, stop, follow the volumes (the
// long music loop streamed), and a missing clip plays nothing.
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
