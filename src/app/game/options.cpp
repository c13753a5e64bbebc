// Command-line parsing of `saltline`.
#include "app/game/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "platform/headless/screen_size.h"
#include "platform/http/url_policy.h"

namespace app::game {

namespace {

// Turns argv into a GameOptions, or into an exit code when the program should stop at once. Three
// helpers declare the options on one CLI11 app and bind them to the fields of a single
// GameOptions, which the parse then fills. Checks return an empty text for a good value and the
// complaint for a bad one; callbacks throw instead. Both kinds of refusal reach the catch in
// parse_options and end as kExitUsage.
constexpr int kExitUsage = 2;
// The smallest window (points) whose screens can still be read and tapped: 3/8 of 720x1280.
constexpr int kMinWindowWidth = 270;
constexpr int kMinWindowHeight = 480;

// CLI11's own check for a positive number names the whole range of a double; this says it plainly.
std::string trips_problem(const std::string& text) {
  int trips = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), trips);
  // from_chars stops at the first character that doesn't fit, so "2.5" ends at the point and is
  // refused by the end test. "+3", an empty text and a number too large for an int are refused
  // here as well.
  if (ec != std::errc() || end != text.data() + text.size())
    return "TRIPS must be a whole number, not " + text;
  return trips >= 1 ? "" : "TRIPS must be 1 or more, not " + text;
}

// CLI11 keeps references to the fields of `o` and writes them during the parse, so `o` must
// outlive `app`.
void add_run_options(CLI::App& app, GameOptions& o) {
  app.add_flag("--headless", o.headless, "Run without a window on a virtual clock, with null backends");
  app.add_option("--seed", o.seed, "Seed of the game's random numbers");
  app.add_option("--script", o.script,
                 "Run the scenario script FILE on the virtual clock and exit with its result: headless with "
                 "--headless, else in the window (where `screenshot` steps write PNGs)")
      ->check(CLI::ExistingFile);
  app.add_option(
      "--scene", o.scene,
      "Open the scene NAME (a file of assets/scenes) first, once the title has signed in, instead of "
      "staying on the title");
  app.add_flag("--realtime", o.realtime, "Pace frames by the wall clock instead of the virtual clock");
  auto* frames =
      app.add_option("--frames", o.frames, "Run N frames, then exit")->check(CLI::NonNegativeNumber);
  // The exclusion works both ways, whichever option comes first on the command line. Looking it up
  // by name needs --script to be declared already.
  frames->excludes("--script");
  app.add_option("--screen", o.screen, "Screen size of a headless run in pixels, WIDTHxHEIGHT")
      ->check([](const std::string& text) {
        return platform::headless::parse_screen_size(text) ? std::string()
                                                           : "expected WIDTHxHEIGHT in pixels, e.g. 720x1280";
      });
  app.add_flag("--fps", o.fps,
               "Show the frame-rate overlay (frame time, frames per second, worst of the last 15 s) on every "
               "scene; on with --dev");
  app.add_flag("--check-data", o.check_data, "Check the shipped game tables and exit (0 when they are good)");
  // The pointer is kept so that the options below can name --bot as their requirement; each of
  // them given without it is a usage error.
  auto* bot =
      app.add_option(
             "--bot", o.bot_trips,
             "With --headless: a bot plays TRIPS trips on the virtual clock (on the real clock against "
             "--server, whose clock is its own), printing a line per trip and its summary as one JSON "
             "object")
          ->check(CLI::Validator(trips_problem, "TRIPS"));
  bot->needs("--headless");
  bot->excludes("--script");
  bot->excludes("--frames");
  app.add_option("--bot-ground", o.bot_ground,
                 "With --bot: fish ground N (0 to 10) whenever it is open and its entry can be paid, instead "
                 "of the best ground the catches have opened (for measuring one ground)")
      ->check(CLI::Range(0, 10))
      ->needs(bot);
  app.add_flag("--bot-novice", o.bot_novice,
               "With --bot: play as a new player who does only what the tutorial says: strike 0.5 s after "
               "the bite cue, reel while the tension gauge is in its safe zone, let go in the breaking zone, "
               "net when the net shows; no shopping, rigging or assists")
      ->needs(bot);
  // A callback rather than a bound field, because the text has to be converted. It runs during the
  // parse, so the captured `o` must still be alive then.
  app.add_option_function<std::string>(
         "--bot-start",
         [&o](const std::string& text) {
           o.bot_start_ms = parse_utc_minute(text);
           // Tests whether there is a value, not whether it is zero: 1970-01-01T00:00 gives 0 ms
           // and is accepted.
           if (!o.bot_start_ms)
             throw CLI::ValidationError("--bot-start",
                                        "expected a UTC time YYYY-MM-DDTHH:MM, e.g. 2026-12-21T18:00");
         },
         "With --bot on the built-in server: its clock starts at this UTC time, YYYY-MM-DDTHH:MM, instead of "
         "now (the competitions and the boat follow it), so runs are comparable whenever they start")
      ->needs(bot);
}

void add_window_options(CLI::App& app, GameOptions& o) {
  app.add_option(
      "--screenshot", o.screenshot,
      "Open the window hidden, run the frames (--frames N) on the virtual clock and write the last as a PNG "
      "(without a display: SDL_VIDEODRIVER=offscreen)");
  app.add_option_function<std::string>(
      "--window",
      [&o](const std::string& text) {
        auto size = platform::headless::parse_screen_size(text);
        if (!size) throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, e.g. 720x1280");
        // Each side is tested by itself: 270x480 passes, while 1280x400 is refused for its height
        // although its area is larger.
        if (size->width_px < kMinWindowWidth || size->height_px < kMinWindowHeight)
          throw CLI::ValidationError(
              "--window", "the window must be at least " + std::to_string(kMinWindowWidth) + "x" +
                              std::to_string(kMinWindowHeight) + " points for the screens to be usable");
        // Reached only after both checks, so a refused size never gets into the options.
        o.window_size = {size->width_px, size->height_px};
      },
      "Window size in screen points, WIDTHxHEIGHT (default 720x1280, scaled down to fit the screen's usable "
      "area; screenshot and offscreen runs keep 720x1280)");
}

void add_server_options(CLI::App& app, GameOptions& o) {
  // refusal_reason gives no value for an acceptable URL; value_or turns that into the empty text
  // CLI11 takes as a pass.
  app.add_option(
         "--server", o.server,
         "Play against the game server at URL instead of the built-in one: the address saltline-server "
         "prints (http://127.0.0.1:8080) or its game script's (https://host/zof_server.php); plain http "
         "only to 127.0.0.1")
      ->check([](const std::string& url) { return platform::http::refusal_reason(url).value_or(""); });
  app.add_flag(
      "--dev", o.dev,
      "Development environment: sign in as the test player on the test script, with the debug log on");
}

}  // namespace

// Returns milliseconds since 1970-01-01 UTC, negative for earlier dates, or nullopt when the text
// isn't exactly YYYY-MM-DDTHH:MM or names no real minute.
std::optional<std::int64_t> parse_utc_minute(const std::string& text) {
  int year = 0;
  unsigned month = 0, day = 0, hour = 0, minute = 0;
  char tail = 0;
  // Exactly five fields must be read: a sixth means `tail` caught something after the minutes, as
  // in "2026-1-05T18:005", which has the right length. The length test catches missing zeros, as
  // in "2026-1-5T9:05". A negative hour or minute wraps to a huge unsigned number and fails the
  // range tests.
  if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u%c", &year, &month, &day, &hour, &minute, &tail) != 5 ||
      text.size() != 16 || hour > 23 || minute > 59)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                         std::chrono::day{day}};
  // Day and month are only checked here, against the calendar: 2026-02-30 is refused, 2028-02-29
  // passes.
  if (!date.ok()) return std::nullopt;
  // sys_days counts whole days from 1970-01-01 without a time zone. For 1970-01-02T00:01 that is
  // one day and one minute, 86,460,000 ms.
  const auto at = std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute};
  return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}

ParsedOptions parse_options(int argc, char** argv) {
  ParsedOptions parsed;
  CLI::App app{"Saltline, a sea-fishing game.", "saltline"};
  app.set_version_flag("--version", "saltline " SALTLINE_VERSION);
  add_run_options(app, parsed.options);
  add_window_options(app, parsed.options);
  add_server_options(app, parsed.options);
  // Stands here because the two options come from different helpers, and both must be declared
  // before one can exclude the other.
  app.get_option("--bot-start")->excludes("--server");
  try {
    // Help and version requests also leave by exception, so they take the catch below too.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help prints and exits 0; a bad option is a usage error (2), like a malformed script.
    const int printed = app.exit(e);
    // CLI11 has its own code for each kind of error, such as 105 for a failed validation; all but
    // 0 become 2.
    parsed.exit_code = printed == 0 ? 0 : kExitUsage;
  }
  // An empty exit_code tells main to go on. When it is set, the options may be only partly filled
  // and shouldn't be used.
  return parsed;
}

}  // namespace app::game
