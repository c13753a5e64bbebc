// Desktop device actions through SDL.
#include "platform/sdl/sdl_device.h"

#include "engine/core/log.h"
#include "platform/sdl/window.h"

namespace platform::sdl {

// Opens the first haptic device that can rumble and holds it until destruction; if none is found,
// haptic_ stays null and vibrate does only the base class's part. The screen size is asked of the
// window on each call, not stored. Actions go through the headless device first, then to SDL.
SdlDevice::SdlDevice(engine::Settings& settings, const Window& window)
    : engine::HeadlessDevice(settings), window_(window) {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
      haptic_ = SDL_HapticOpen(i);
      // A device that opens but cannot rumble is closed and set back to null, which lets the loop
      // try the next one.
      if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
      }
    }
  }
}

SdlDevice::~SdlDevice() {
  if (haptic_) SDL_HapticClose(haptic_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

std::string SdlDevice::operating_system() const { return SDL_GetPlatform(); }
int SdlDevice::screen_width() const { return window_.drawable_size().x; }
int SdlDevice::screen_height() const { return window_.drawable_size().y; }

void SdlDevice::open_url(const std::string& url) {
  // Recorded before the attempt, so a URL that SDL fails to open is still on record.
  record_url(url);
  if (SDL_OpenURL(url.c_str()) != 0) engine::Log::warn("cannot open " + url + ": " + SDL_GetError());
}

void SdlDevice::vibrate() {
  engine::HeadlessDevice::vibrate();
  if (haptic_) SDL_HapticRumblePlay(haptic_, 0.75f, kRumbleMs);
}

void SdlDevice::keep_screen_awake(bool on) {
  engine::HeadlessDevice::keep_screen_awake(on);
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace platform::sdl
