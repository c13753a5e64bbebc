// The benchmark trip and its player.
#include "trip_driver.h"

#include <stdexcept>

#include "app/game/components.h"
#include "engine/scenefile/scenefile.h"
#include "platform/headless/headless_platform.h"
#include "state/loaders.h"
#include "state/variables.h"

namespace fishing_bench {

namespace {
// Must run after the tables are loaded: the owned rod and hook lists take their lengths from
// rodlist and hooklist, and would be empty before that.
void set_trip() {
  auto& v = game::variables;
  v.lang_type = 10;
  v.selected_map = 1;
  v.wind_speed = 3;
  v.tide_power = 2;
  v.now_time = 6;
  v.base_bait = 5;
  v.my_waterlevel = 3;
  v.my_rod_index = 0;
  v.my_float_index = 3;
  v.my_weight_index = 2;
  v.my_hook_index = 0;
  v.target_fish_index = -1;
  v.owned_rod_lv.assign(v.rodlist.size(), "1");
  v.owned_hook.assign(v.hooklist.size(), "0");
  v.owned_etc = {"0", "0"};
}
}  // namespace

TripDriver::TripDriver() {
  game::reset_variables();
  game::fishing::set_trip_commands(&no_server_);
  // Built once and shared by every driver in the process; being static, it outlives each engine it
  // is installed on.
  static const engine::ComponentRegistry registry = [] {
    engine::ComponentRegistry r;
    app::game::register_all_components(r);
    return r;
  }();
  engine::EngineConfig config;
  config.seed = 7;
  config.device = platform::headless::make_device(*config.settings, {});
  engine_ = std::make_unique<engine::Engine>(std::move(config));
  engine_->clock().set_virtual_frame(engine::Clock::kFixedStepS);
  world_ = std::make_unique<engine::physics::PhysicsWorld>(*engine_);
  engine::scenefile::install(*engine_, registry);
  game::load_all_tables_but_strings(engine_->resources());
  game::variables.lang_type = 10;
  game::Parse_stringlist(engine_->resources());
  set_trip();
  engine_->scenes().load("Main_scene");
  engine::Object* sphere = engine_->scenes().find("Sphere");
  rig_ = sphere ? sphere->get_component<game::fishing::print_buoy_pos>() : nullptr;
  sizeup_ = engine_->scenes().find_path("Canvas/effect_sizeup");
  if (!rig_ || !sizeup_) throw std::runtime_error("Main_scene has no float controller or size effect");
  engine_->frame();
}

TripDriver::~TripDriver() {
  world_.reset();  // first, as the game session does: it leaves the engine's systems
  // The engine goes while the command sink and the tables are still in place, so nothing torn down
  // with it meets a cleared pointer or reset variables.
  engine_.reset();
  game::fishing::set_trip_commands(nullptr);
  game::reset_variables();
}

// Makes one of three moves, then advances the engine. An open result is tested first, so a frame
// that starts with one casts again and touches neither reel nor rod; results_ counts those frames.
void TripDriver::play_frame() {
  auto& v = game::variables;
  if (v.is_result_open) {
    ++results_;
    // Refills spent bait so that a run is not cut short by an empty bait box.
    if (v.base_bait <= 0) v.base_bait = 5;
    rig_->casting();
  } else if (rig_->is_hit_now()) {
    rig_->click_reel_btn(1);
  } else {
    rig_->click_reel_btn(0);
    if (rig_->pre_hit_now()) rig_->click_rod_btn(1);
  }
  engine_->frame();
}

bool TripDriver::play_until_hooked(int max_frames) {
  // The hook is tested before each frame, so a fish already on returns true without playing one.
  for (int i = 0; i < max_frames && !rig_->is_hit_now(); ++i) play_frame();
  return rig_->is_hit_now();
}

}  // namespace fishing_bench
