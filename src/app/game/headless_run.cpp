// The headless run.
#include "app/game/headless_run.h"

#include <iostream>

#include "app/game/server_link.h"
#include "app/game/session.h"
#include "app/scenario/runner.h"
#include "platform/headless/headless_platform.h"
#include "state/variable_access.h"

namespace app::game {

namespace {

platform::headless::HeadlessOptions headless_options(const GameOptions& options) {
  platform::headless::HeadlessOptions h;
  if (auto screen = platform::headless::parse_screen_size(options.screen)) h.screen = *screen;
  if (options.dev) h.platform = engine::Platform::Editor;
  return h;
}

int run_script(GameSession& session, const std::vector<scenario::Step>& steps, const std::string& name) {
  scenario::RunnerOptions runner_options;
  runner_options.script_name = name;
  runner_options.settle = [&session] { session.settle(); };
  scenario::ScenarioRunner runner(session.engine(), std::move(runner_options));
  return runner.run(steps);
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
  const ServerLink server(session, options);
  session.start();

  if (options.script) return run_script(session, steps, *options.script);
  if (options.frames) {
    for (long i = 0; i < *options.frames && !session.quit_requested(); ++i) session.frame();
    return 0;
  }
  while (!session.quit_requested()) session.frame();
  return 0;
}

}  // namespace app::game
