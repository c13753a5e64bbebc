// saltline in a browser page: the game on the page's canvas, drawn with WebGL 2, against the
// server the page came from. The browser's frame callback runs the game's frames at the rate
// the game caps (30 a second), never blocking the page.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "app/game/first_scene.h"
#include "app/game/session.h"
#include "app/game/window_hookup.h"
#include "app/web/probe.h"
#include "net/session.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/web/fetch_transport.h"
#include "platform/web/page.h"
#include "state/variables.h"

namespace {

// A frame starts when it is due within this much (the browser calls back every 1/60 s or so).
constexpr double kEarlyS = 0.004;
constexpr const char* kServerScript = "/zof_server.php";

struct WebGame {
  app::game::GameOptions options;
  engine::Resources resources = engine::Resources::from_environment();  // the window keeps a reference
  platform::sdl::SdlPlatform window;
  app::game::GameSession session;
  platform::web::FetchTransport transport;
  std::unique_ptr<game::net::Session> net;
  bool started = false;

  explicit WebGame(const platform::sdl::PlatformOptions& popts)
      : window(popts, resources), session(options, [this](engine::Settings& settings) {
          auto device = window.make_device(settings);
          if (auto* d = dynamic_cast<engine::HeadlessDevice*>(device.get()))
            d->set_platform(platform::web::browser_platform());
          return device;
        }) {
    session.engine().clock().set_paced_by_host(true);
    ::game::variables.server_addres = platform::web::page_origin() + kServerScript;
    transport.attach(session.engine());
    net = std::make_unique<game::net::Session>(session.engine(), transport);
    app::game::hook_window(window, session);
    app::game::open_first_scene(session, std::nullopt);
  }
};

WebGame* the_game = nullptr;

void frame(void*) {
  if (!the_game) return;
  try {
    if (the_game->session.engine().clock().seconds_until_due() > kEarlyS) return;
    the_game->session.frame();
    if (the_game->session.quit_requested()) {
      // A page cannot close itself: the game stops and says how to come back.
      emscripten_cancel_main_loop();
      platform::web::show_fatal("Saltline has closed. Reload the page to play again.");
      return;
    }
    if (!the_game->started) {
      the_game->started = true;
      platform::web::mark_started();
    }
  } catch (const std::exception& e) {
    emscripten_cancel_main_loop();
    platform::web::show_fatal(std::string("The game stopped: ") + e.what() +
                              ". Reload the page to try again.");
  }
}

}  // namespace

// Frames the game has run, for the page's frame-rate measurement.
extern "C" EMSCRIPTEN_KEEPALIVE double saltline_web_frames() {
  return the_game ? static_cast<double>(the_game->session.engine().clock().frame_count()) : 0;
}

// The object at `path` for the page's tests (app/web/probe.h); the caller frees the text.
extern "C" EMSCRIPTEN_KEEPALIVE char* saltline_web_probe(const char* path) {
  const std::string out =
      the_game ? app::web::probe_object(the_game->session.engine(), path) : std::string(R"({"found":false})");
  char* copy = static_cast<char*>(std::malloc(out.size() + 1));
  std::memcpy(copy, out.c_str(), out.size() + 1);
  return copy;
}

int main() {
  try {
    platform::sdl::PlatformOptions popts;
    popts.window.prefer_gles = true;  // WebGL 2
    the_game = new WebGame(popts);    // lives as long as the page
  } catch (const std::exception& e) {
    platform::web::show_fatal(std::string("The game could not start: ") + e.what() +
                              ". Reload the page to try again.");
    return 1;
  }
  emscripten_set_main_loop_arg(frame, nullptr, 0, false);
  return 0;
}
