// The device of a desktop window: the window's drawable size as the screen, URLs opened by the
// system, a short rumble through SDL haptics where a device has one, the screen saver held
// off while asked. Identity and language as the headless device has them.
#pragma once

#include <SDL2/SDL.h>

#include "engine/core/device.h"

namespace platform::sdl {

class Window;

class SdlDevice : public engine::HeadlessDevice {
 public:
  static constexpr Uint32 kRumbleMs = 200;

  SdlDevice(engine::Settings& settings, const Window& window);
  ~SdlDevice() override;

  std::string model() const override { return "desktop"; }
  std::string operating_system() const override;
  int screen_width() const override;
  int screen_height() const override;
  void open_url(const std::string& url) override;
  void vibrate() override;
  void keep_screen_awake(bool on) override;
  bool has_rumble() const { return haptic_ != nullptr; }

 private:
  const Window& window_;
  SDL_Haptic* haptic_ = nullptr;
};

}  // namespace platform::sdl
