// The window run: the SDL window backend drives the session's frames, or a scenario script on
// the virtual clock whose `screenshot` steps write the frame; --screenshot writes the
// last frame as a PNG. Also the display check.
#include "app/game/window_run.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/game/first_scene.h"
#include "app/game/server_link.h"
#include "app/game/session.h"
#include "app/scenario/runner.h"

#ifdef SALTLINE_HAS_WINDOW
#include "app/game/window_hookup.h"
#include "platform/sdl/error_box.h"
#include "platform/sdl/sdl_platform.h"
#endif

namespace app::game {

namespace {
// Runs the game in an SDL window and returns the process exit code. The display and the script are
// checked first, so a run that cannot work ends before a window opens. Then the window, the
// session and the server link are built in that order, each needing the one before, and either the
// scenario runner or a plain loop drives the frames. A build without the window backend gets a
// run_window that only prints advice. An environment variable set to an empty string counts as
// unset.
bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}
}  // namespace

void tell_startup_error(const GameOptions& options, const std::string& message) {
#ifdef SALTLINE_HAS_WINDOW
  // Only the interactive window: scripted and screenshot runs are read on a terminal.
  if (!options.script && !options.screenshot && has_display()) platform::sdl::show_error_box(message);
#else
  (void)options;
  (void)message;
#endif
}

// Of the SDL drivers only the exact name "offscreen" counts. Any other driver name still needs one
// of the two display variables.
bool has_display() {
  if (set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && std::string_view(driver) == "offscreen";
}

#ifdef SALTLINE_HAS_WINDOW
namespace {

constexpr int kExitNoDisplay = 2;

// Shared by the environment check and by a failed opening of the window; `detail` says which it
// was. It returns the exit code so that callers can return its result directly.
int no_display(std::string_view detail) {
  std::cerr
      << "saltline: there is no display to open a window on (" << detail
      << ").\n"
         "Set SDL_VIDEODRIVER=offscreen to draw without one (with --screenshot FILE or --script FILE), or\n"
         "run the game without a window with: saltline --headless  (see saltline --help)\n";
  return kExitNoDisplay;
}

// The `screenshot` step: writes the last drawn frame, refusing a blank one.
std::string write_screenshot(platform::sdl::SdlPlatform& window, engine::Engine& engine,
                             const std::string& file) {
  if (engine.clock().frame_count() == 0)
    throw std::runtime_error("no frame has been drawn yet; run a frame first");
  // Checked before any folder is made, so a refused frame leaves nothing on disk.
  const platform::sdl::FrameCheck check = window.check_last_frame();
  if (check.blank())
    throw std::runtime_error("the frame is blank (" + std::to_string(check.size.x) + "x" +
                             std::to_string(check.size.y) + " of one colour), so nothing was written");
  const std::filesystem::path path(file);
  // A bare name such as "shot.png" has no parent, and create_directories must not be handed an
  // empty path.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  window.save_screenshot(path);
  // The text handed back to the scenario runner, for example "720x1280, 14 text pieces".
  return std::to_string(check.size.x) + "x" + std::to_string(check.size.y) + ", " +
         std::to_string(window.text_pieces_last_frame()) + " text pieces";
}

}  // namespace

int run_window(const GameOptions& options) {
  if (!has_display()) return no_display("DISPLAY and WAYLAND_DISPLAY are not set");
  // A malformed script is refused before the window opens.
  std::vector<scenario::Step> steps;
  if (options.script) {
    auto parsed = scenario::read_script(*options.script, std::cerr);
    if (!parsed) return scenario::kExitMalformed;
    steps = std::move(*parsed);
  }
  platform::sdl::PlatformOptions popts;
  if (options.window_size) {
    popts.window.width = options.window_size->first;
    popts.window.height = options.window_size->second;
  } else {
    popts.window.fit_to_screen = true;
  }
  popts.window.hidden = options.screenshot.has_value();
  const engine::Resources resources = engine::Resources::from_environment();
  std::optional<platform::sdl::SdlPlatform> opened;
  try {
    opened.emplace(popts, resources);
  } catch (const platform::sdl::NoDisplayError& e) {
    return no_display(e.what());
  }
  platform::sdl::SdlPlatform& window = *opened;
  GameSession session(
      options, [&](engine::Settings& settings) { return device_for(options, window.make_device(settings)); });
  const ServerLink server(session, options);
  hook_window(window, session);
  // Leaves the engine before the session that owns it goes, on every way out (a script's
  // failed step throws).
  struct DetachOnExit {
    platform::sdl::SdlPlatform& window;
    ~DetachOnExit() { window.detach(); }
  } detach_on_exit{window};
  open_first_scene(session, options.scene);

  int result = 0;
  if (options.script) {
    result = run_script(session, steps, *options.script, [&](const std::string& file) {
      return write_screenshot(window, session.engine(), file);
    });
  } else {
    const long frames = options.frames.value_or(0);
    for (long i = 0; (frames <= 0 || i < frames) && !session.quit_requested(); ++i) session.frame();
  }
  if (options.screenshot) {
    window.save_screenshot(*options.screenshot);
    const platform::sdl::FrameCheck check = window.check_last_frame();
    std::cout << "saltline: wrote " << options.screenshot->string() << " (" << check.size.x << "x"
              << check.size.y << ", " << window.text_pieces_last_frame() << " text pieces)\n";
  }
  return result;
}
#else
int run_window(const GameOptions&) {
  std::cerr << "saltline: this build has no window (configured with SALTLINE_WINDOW=OFF).\n"
               "Run the game without a window with: saltline --headless  (see saltline --help)\n";
  return 2;
}
#endif

}  // namespace app::game
