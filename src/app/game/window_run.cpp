// The window run: the SDL window backend drives the session's frames; --screenshot writes the
// last frame as a PNG. Also the display check.
#include "app/game/window_run.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "app/game/server_link.h"
#include "app/game/session.h"

#ifdef SALTLINE_HAS_WINDOW
#include "diag/immediate_label.h"
#include "platform/sdl/sdl_platform.h"
#include "state/variables.h"
#endif

namespace app::game {

namespace {
bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}
}  // namespace

bool has_display() {
  if (set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && std::string_view(driver) == "offscreen";
}

#ifdef SALTLINE_HAS_WINDOW
namespace {

// The face Han characters are drawn in follows the player's language.
platform::sdl::Script han_script(int lang_type) {
  switch (lang_type) {
    case 22: return platform::sdl::Script::Japanese;
    case 6: return platform::sdl::Script::ChineseTraditional;
    default: return platform::sdl::Script::ChineseSimplified;
  }
}

std::vector<platform::sdl::OverlayLabel> overlay_labels(const engine::SceneManager& scenes) {
  std::vector<platform::sdl::OverlayLabel> out;
  for (const auto& l : ::game::diag::draw_immediate_labels(scenes))
    out.push_back({l.text,
                   {static_cast<float>(l.rect.x_px), static_cast<float>(l.rect.y_px), static_cast<float>(l.rect.width_px),
                    static_cast<float>(l.rect.height_px)},
                   {l.style.color[0], l.style.color[1], l.style.color[2], l.style.color[3]},
                   l.style.font_size_px});
  return out;
}

}  // namespace

int run_window(const GameOptions& options) {
  if (!has_display()) {
    std::cerr << "saltline: there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                 "Set SDL_VIDEODRIVER=offscreen to draw without one (with --screenshot FILE), or run\n"
                 "the game without a window with: saltline --headless  (see saltline --help)\n";
    return 2;
  }
  platform::sdl::PlatformOptions popts;
  popts.window.width = options.window_width;
  popts.window.height = options.window_height;
  popts.window.hidden = options.screenshot.has_value();
  const engine::Resources resources = engine::Resources::from_environment();
  platform::sdl::SdlPlatform window(popts, resources);
  GameSession session(options,
                      [&](engine::Settings& settings) { return device_for(options, window.make_device(settings)); });
  const ServerLink server(session, options);
  window.attach(session.engine());
  window.set_overlay_source([&] { return overlay_labels(session.engine().scenes()); });
  session.start();
  const long frames = options.frames.value_or(0);
  for (long i = 0; (frames <= 0 || i < frames) && !session.quit_requested(); ++i) {
    window.set_han_script(han_script(::game::variables.lang_type));
    session.frame();
  }
  if (options.screenshot) {
    window.save_screenshot(*options.screenshot);
    const platform::sdl::FrameCheck check = window.check_last_frame();
    std::cout << "saltline: wrote " << options.screenshot->string() << " (" << check.size.x << "x" << check.size.y
              << ", " << window.text_pieces_last_frame() << " text pieces)\n";
  }
  window.detach();
  return 0;
}
#else
int run_window(const GameOptions&) {
  std::cerr << "saltline: this build has no window (configured with SALTLINE_WINDOW=OFF).\n"
               "Run the game without a window with: saltline --headless  (see saltline --help)\n";
  return 2;
}
#endif

}  // namespace app::game
