// Composition of one run of the game.
#include "app/game/session.h"

#include <iostream>

#include "app/game/components.h"
#include "app/scenario/runner.h"
#include "diag/show_fps.h"
#include "engine/core/settings.h"
#include "engine/render/camera.h"
#include "engine/scenefile/scenefile.h"
#include "net/command.h"
#include "state/variables.h"

namespace app::game {

namespace {

engine::EngineConfig engine_config(const GameOptions& options, const DeviceFactory& make_device) {
  engine::EngineConfig config;
  config.clock_mode =
      runs_on_virtual_clock(options) ? engine::Clock::Mode::Virtual : engine::Clock::Mode::Real;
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

bool runs_on_virtual_clock(const GameOptions& o) {
  // Another server keeps its own clock: a bot going faster than the wall there lands fish the
  // server refuses as too close together.
  if (o.bot_trips && o.server) return false;
  return !o.realtime && (o.script || (o.headless && o.frames) || o.screenshot || o.bot_trips);
}

GameSession::GameSession(const GameOptions& options, const DeviceFactory& make_device)
    : engine_(std::make_unique<engine::Engine>(engine_config(options, make_device))),
      events_(std::make_unique<engine::ui::EventSystem>(*engine_)),
      physics_(std::make_unique<engine::physics::PhysicsWorld>(*engine_)) {
  ::game::install_log_gate();
  // The install id is checked (or made) at start, so that a reset is told on the title.
  engine_->device().unique_identifier();
  // A scene or resource that cannot be loaded keeps the player where they were, on the error
  // layer.
  engine_->load_failures().listen([this](const std::string&) { ::game::net::show_load_failure(*engine_); });
  events_->set_screen(screen_of(engine_->device()));
  register_all_components(engine_->services().get<engine::ComponentRegistry>());
  engine::scenefile::install(*engine_);
  // The frame-rate overlay rides along every scene as a kept object.
  if (options.fps || options.dev)
    engine_->scenes().kept_root().add_child(kFpsOverlayName).add_component<::game::diag::show_fps>();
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

int run_script(GameSession& session, const std::vector<scenario::Step>& steps, const std::string& name,
               std::function<std::string(const std::string& file)> screenshot) {
  scenario::RunnerOptions runner_options;
  runner_options.script_name = name;
  runner_options.settle = [&session] { session.settle(); };
  runner_options.screenshot = std::move(screenshot);
  scenario::ScenarioRunner runner(session.engine(), std::move(runner_options));
  const int result = runner.run(steps);
  // How long the script played, for a measurement that needs a session of a given length.
  const engine::Clock& clock = session.engine().clock();
  std::cout << "saltline: script ran " << clock.frame_count() << " frames, "
            << static_cast<long>(clock.time_since_start()) << " s of game time\n";
  return result;
}

}  // namespace app::game
