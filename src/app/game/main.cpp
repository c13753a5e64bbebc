// saltline: the game. Parses the options, then checks the data, runs headless, or opens the
// window.
#include <exception>
#include <iostream>

#include "app/game/bot_run.h"
#include "app/game/check_data_run.h"
#include "app/game/headless_run.h"
#include "app/game/options.h"
#include "app/game/window_run.h"

// Turns the command line into one kind of run and returns its exit code. The tests run from the
// narrowest mode to the window, and an exception from a run ends as a message on stderr and exit
// code 1.
int main(int argc, char** argv) {
  const app::game::ParsedOptions parsed = app::game::parse_options(argc, argv);
  if (parsed.exit_code) return *parsed.exit_code;
  const app::game::GameOptions& options = parsed.options;
  try {
    if (options.check_data) return app::game::run_check_data();
    // Tested before headless, which --bot requires and which would otherwise take the run.
    if (options.bot_trips) return app::game::run_bot(options);
    if (options.headless) return app::game::run_headless(options);
    return app::game::run_window(options);
  } catch (const std::exception& e) {
    std::cerr << "saltline: " << e.what() << "\n";
    if (!options.check_data && !options.bot_trips && !options.headless)
      app::game::tell_startup_error(options, e.what());
    return 1;
  }
}
