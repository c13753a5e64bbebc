// The page's side of the web platform, through small JavaScript functions.
#include "platform/web/page.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>

namespace platform::web {

namespace {
// clang-format off
EM_JS(char*, js_page_origin, (), {
  return allocateUTF8(window.location.origin);
});
EM_JS(void, js_show_fatal, (const char* message), {
  if (Module.saltlineFatal) Module.saltlineFatal(UTF8ToString(message));
});
EM_JS(int, js_platform, (), {
  var ua = navigator.userAgent || "";
  if (/iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1)) return 1;
  return /Android/.test(ua) ? 0 : 2;
});
EM_JS(void, js_mark_started, (), {
  if (Module.saltlineStarted) Module.saltlineStarted();
});
// clang-format on
}  // namespace

engine::Platform browser_platform() {
  switch (js_platform()) {
    case 0:
      return engine::Platform::Android;
    case 1:
      return engine::Platform::IPhone;
    default:
      return engine::Platform::Desktop;
  }
}

std::string page_origin() {
  char* s = js_page_origin();
  std::string out(s ? s : "");
  std::free(s);
  return out;
}

void show_fatal(const std::string& message) { js_show_fatal(message.c_str()); }
void mark_started() { js_mark_started(); }

}  // namespace platform::web

extern "C" EMSCRIPTEN_KEEPALIVE void saltline_web_back() {
  // The window backend reads it as the Android back key.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
}
