// Composition of one run of the game.
#include "app/game/session.h"

#include "app/game/components.h"
#include "engine/core/settings.h"
#include "engine/render/camera.h"
#include "engine/scenefile/scenefile.h"
#include "state/variables.h"

namespace app::game {

namespace {

// Scripted and counted headless runs, and screenshot runs, go as fast as they can on the
// virtual clock; every other run is paced by the wall clock.
bool uses_virtual_clock(const GameOptions& o) {
  return !o.realtime && ((o.headless && (o.script || o.frames)) || o.screenshot);
}

engine::EngineConfig engine_config(const GameOptions& options, const DeviceFactory& make_device) {
  engine::EngineConfig config;
  config.clock_mode = uses_virtual_clock(options) ? engine::Clock::Mode::Virtual : engine::Clock::Mode::Real;
  if (options.seed) config.seed = *options.seed;
  config.settings =
      std::make_unique<engine::Settings>(engine::user_data_dir(kAppDataName) / kSettingsFileName);
  config.device = make_device(*config.settings);
  return config;
}

// The UI's screen: the device's window with the centred 9:16 viewport.
engine::ui::Screen screen_of(const engine::Device& device) {
  const int w = device.screen_width(), h = device.screen_height();
  const engine::render::ViewRect fit = engine::render::fit_portrait_viewport(w, h);
  engine::ui::Screen screen;
  screen.window_px = {static_cast<float>(w), static_cast<float>(h)};
  screen.viewport = {fit.x, fit.y, fit.width, fit.height};
  return screen;
}

}  // namespace

GameSession::GameSession(const GameOptions& options, const DeviceFactory& make_device)
    : engine_(std::make_unique<engine::Engine>(engine_config(options, make_device))),
      events_(std::make_unique<engine::ui::EventSystem>(*engine_)) {
  ::game::install_log_gate();
  events_->set_screen(screen_of(engine_->device()));
  register_all_components(engine_->services().get<engine::ComponentRegistry>());
  engine::scenefile::install(*engine_);
}

GameSession::~GameSession() = default;

void GameSession::settle() {
  for (auto& hook : settle_hooks_) hook();
}

void GameSession::start() { engine_->scenes().load(kFirstScene); }

void GameSession::frame() {
  engine_->frame();
  settle();
}

}  // namespace app::game
