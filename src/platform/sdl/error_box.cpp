// The start-up error box, through SDL's own message box (no window or SDL_Init needed).
#include "platform/sdl/error_box.h"

#include <SDL2/SDL.h>

namespace platform::sdl {

void show_error_box(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Saltline", message.c_str(), nullptr);
}

}  // namespace platform::sdl
