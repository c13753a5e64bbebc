// The headless device factory and the null sound backend's installation.
#include "platform/headless/headless_platform.h"

#include "engine/core/engine.h"
#include "engine/core/settings.h"

namespace platform::headless {

// Sets up the null parts of a headless run: make_device builds a device from the options for the
// caller to own, while NullBackends lends an engine its own audio_ member and takes it back when
// destroyed.
std::unique_ptr<engine::HeadlessDevice> make_device(engine::Settings& settings,
                                                    const HeadlessOptions& options) {
  auto device =
      std::make_unique<engine::HeadlessDevice>(settings, options.screen.width_px, options.screen.height_px);
  device->set_platform(options.platform);
  // value_or evaluates its argument first, so the environment is read even when the options name a
  // language, which then wins.
  device->set_language(options.language.value_or(engine::system_language_from_environment()));
  return device;
}

NullBackends::NullBackends(engine::Engine& engine) : engine_(engine) {
  engine::audio::set_backend(engine_, &audio_);
}

NullBackends::~NullBackends() {
  // Resets only its own backend, so one installed later by other code stays in place.
  if (&engine::audio::backend(engine_) == &audio_) engine::audio::set_backend(engine_, nullptr);
}

}  // namespace platform::headless
