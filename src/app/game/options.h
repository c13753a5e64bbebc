// The command-line options of `saltline`, parsed with CLI11. Each backend adds its own group
// of options in add_options (window, server connection).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace app::game {

struct GameOptions {
  // Runs.
  bool headless = false;              // --headless: no window, virtual clock, null backends
  std::optional<std::uint64_t> seed;  // --seed N
  std::optional<std::string> script;  // --script FILE (scenario steps; headless or in the window)
  std::optional<std::string> scene;   // --scene NAME: open this scene after sign-in, not the title
  bool realtime = false;              // --realtime: pace frames by the wall clock
  std::optional<long> frames;         // --frames N: run N frames, then exit
  std::string screen = "720x1280";    // --screen WxH: the headless screen (pixels)
  bool check_data = false;            // --check-data: check the shipped tables and exit
  std::optional<int> bot_trips;       // --bot TRIPS: a bot plays TRIPS trips (headless)
  std::optional<int> bot_ground;      // --bot-ground N: the bot fishes ground N when it can
  bool bot_novice = false;            // --bot-novice: the bot plays as a new player would
  // --bot-start YYYY-MM-DDTHH:MM: the built-in server's clock of a bot run starts at this UTC
  // time (milliseconds since 1970) instead of now.
  std::optional<std::int64_t> bot_start_ms;
  bool fps = false;  // --fps: the frame-rate overlay on every scene (also with --dev)

  // Window.
  std::optional<std::filesystem::path> screenshot;  // --screenshot FILE: write the last frame as PNG
  // --window WxH: window size in screen points; without it the window is 720x1280 scaled down
  // to fit the screen's usable area.
  std::optional<std::pair<int, int>> window_size;

  // Server connection.
  std::optional<std::string> server;  // --server URL: play against this server, not the built-in one
  bool dev = false;                   // --dev: development environment (test script, debug log)
};

struct ParsedOptions {
  GameOptions options;
  std::optional<int> exit_code;  // set when the program should exit at once (--help, bad options)
};

// Scripted runs, counted headless runs and screenshot runs go as fast as they can on the
// virtual clock, with requests in flight waited for at the end of each frame; every other run
// is paced by the wall clock. A bot against --server is paced by the wall clock too.
bool runs_on_virtual_clock(const GameOptions& options);

// Milliseconds since 1970 of a UTC time written YYYY-MM-DDTHH:MM; nothing when the text is not one.
std::optional<std::int64_t> parse_utc_minute(const std::string& text);

// Parses argv; prints help or the error itself.
ParsedOptions parse_options(int argc, char** argv);

}  // namespace app::game
