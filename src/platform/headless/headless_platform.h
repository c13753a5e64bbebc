// The null backends of a headless run: a device with a configured screen, platform and
// language that records what is asked of it, and a sound backend that keeps only state.
// Nothing is drawn.
#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_backend.h"
#include "engine/core/device.h"
#include "platform/headless/screen_size.h"

namespace engine {
class Engine;
class Settings;
}  // namespace engine

namespace platform::headless {

struct HeadlessOptions {
  ScreenSize screen;
  engine::Platform platform = engine::Platform::Desktop;
  // The system language; read from the environment (LC_ALL, LC_MESSAGES, LANG) when empty.
  std::optional<engine::SystemLanguage> language;
};

// A headless device answering from `options`; its install id lives in `settings`.
std::unique_ptr<engine::HeadlessDevice> make_device(engine::Settings& settings,
                                                    const HeadlessOptions& options);

// Gives `engine` a null sound backend for as long as it lives, then restores the engine's
// default one. The engine must outlive it.
class NullBackends {
 public:
  explicit NullBackends(engine::Engine& engine);
  ~NullBackends();
  NullBackends(const NullBackends&) = delete;
  NullBackends& operator=(const NullBackends&) = delete;

  engine::audio::NullAudioBackend& audio() { return audio_; }

 private:
  engine::Engine& engine_;
  engine::audio::NullAudioBackend audio_;
};

}  // namespace platform::headless
