// The headless run.
#include "app/game/headless_run.h"

#include <iostream>

#include "app/game/first_scene.h"
#include "app/game/server_link.h"
#include "app/game/session.h"
#include "app/scenario/runner.h"
#include "platform/headless/headless_platform.h"
#include "state/variable_access.h"

namespace app::game {

namespace {

// Plays a session without a window: a script is parsed first, the session and its server link are
// built, the first scene is opened, and then the script, a frame count or a quit request decides
// when the run ends.
platform::headless::HeadlessOptions headless_options(const GameOptions& options) {
  platform::headless::HeadlessOptions h;
  // A size that does not parse leaves the default screen in place.
  if (auto screen = platform::headless::parse_screen_size(options.screen)) h.screen = *screen;
  if (options.dev) h.platform = engine::Platform::Editor;
  return h;
}

}  // namespace

int run_headless(const GameOptions& options) {
  // A malformed script is refused before anything starts.
  std::vector<scenario::Step> steps;
  if (options.script) {
    auto parsed = scenario::read_script(*options.script, std::cerr);
    if (!parsed) return scenario::kExitMalformed;
    steps = std::move(*parsed);
  }

  const auto device_options = headless_options(options);
  GameSession session(options, [&](engine::Settings& settings) {
    return platform::headless::make_device(settings, device_options);
  });
  // Declared after the session it takes, so it is destroyed before it.
  const ServerLink server(session, options);
  // Sign-in frames for --scene run in here and are not counted: --frames 10 still runs up to ten
  // afterwards.
  open_first_scene(session, options.scene);

  // A script wins over --frames when both are given.
  if (options.script) return run_script(session, steps, *options.script, {});
  if (options.frames) {
    for (long i = 0; i < *options.frames && !session.quit_requested(); ++i) session.frame();
    return 0;
  }
  std::cerr
      << "saltline: running headless on the wall clock until the game quits (it has no window to close):\n"
         "press Ctrl+C to stop, or give --frames N or --script FILE for a run that ends by itself.\n";
  while (!session.quit_requested()) session.frame();
  return 0;
}

}  // namespace app::game
