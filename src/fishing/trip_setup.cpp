// Scene start of the fishing controller: objects bound by name, the rig and the ground shown,
// the float at its cast distance, fixed labels and the competition's repeating calls; the trip
// core starts when the trip's seed comes.
#include <string>

#include "data/fish_candidates.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/record_text.h"
#include "fishing/scene_bits.h"
#include "fishing/trip_commands.h"
#include "rules/competition_rules.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr double kFirstNoticeS = 5;
constexpr int kSlackLabel = 453;  // "Slack", the label of the slack row

void set_label(engine::Object* parent, std::string_view child, int string_number) {
  scenekit::set_text(scenekit::child_of(parent, child), string_text(string_number));
}
}  // namespace

void print_buoy_pos::start() {
  bind_objects();
  // Fixed values.
  buoy_catch = {20, 0, 25};
  buoy_max_y = -4.5f;
  buoy_default.y = 5;
  rod_angle = 90;
  pre_hit = is_hit = false;
  hit_count = hit_count_default = 0.8f;
  variables.is_result = variables.is_result_open = false;
  result_type = 0;
  is_result_setting = false;
  if (_2d_map) map_y_default = _2d_map->transform().local_position();
  if (_land) land_y_default = _land->transform().local_position();
  is_rod_btn = is_reel_btn = false;
  line_gage = 0;
  water_level = 0;
  fish_power = 1;
  auto_reel = false;
  groggy_time = groggy_resettime = 0;
  is_groggy = false;

  show_key_caps(engine().device().platform() == engine::Platform::Desktop);
  read_rig();
  show_ground();
  place_float_at_cast();
  // The core moves the float; its body only shows where.
  if (auto* body = object().get_component<engine::physics::Rigidbody>()) body->is_kinematic = true;
  ocean = engine().scenes().find("Ocean");
  start_trip_record();
  trip_commands().trip_seed(*this);
  start_core();  // at once when the seed is already here

  tutorial_index = variables.tutorial_1_max;
  waiting_lesson = 0;
  lesson_shown = 0;
  phase_lesson = false;
  if (variables.selected_map == 0) {
    variables.is_popup = false;
    // The instruction layers greet a player who has not landed a fish yet; later trips go
    // straight to the lessons.
    if (variables.catched_fish_count == 0) {
      scenekit::show(_tutorial_layer);
      set_label(_tutorial_layer, "Text", 342);
    } else {
      start_tips();
    }
  }
  is_dbreq = false;
  engine().device().keep_screen_awake(true);
  if (competition_is_running(variables.competition_info)) start_competition_calls(kFirstNoticeS);
  play(scenekit::child_of(_SoundManager, "casting"));
  set_fixed_labels();

  // The core, once the seed is here, casts and starts the bite checks.
  if (variables.base_bait < 1) {
    variables.is_result = true;
    if (variables.selected_map == 0) cancel_tips();
    show_nobait(variables.get_point);
  }
  dedicated_hook_index = rules::dedicated_hook_of(variables.target_fish_index);
}

void print_buoy_pos::show_key_caps(bool desktop) {
  for (engine::Object* button :
       {_rod_btn, _reel_btn, _net_button, scenekit::canvas_child(engine(), "btn_exit")})
    scenekit::set_shown(scenekit::child_of(button, "key"), desktop);
}

void print_buoy_pos::read_rig() {
  if (const RodItem* rod = row_at(variables.rodlist, variables.my_rod_index)) {
    groggy_time_max = static_cast<float>(rod->groggy1);
    groggy_resettime_max = static_cast<float>(rod->groggy2);
    rill_power = rod->rill_power;
    road_power = rod->road_power;
    road_sensitive = rod->road_sensitive;
    road_height = rod->road_height;
    line_gage_max = rod->line_gage_max;
  }
  rod_lv = element_int(variables.owned_rod_lv, variables.my_rod_index);
  if (engine::Log::enabled()) engine::Log::debug("rod_lv:" + std::to_string(rod_lv));

  wind_speed = variables.wind_speed;
  tide_power = variables.tide_power;

  if (const FloatItem* f = row_at(variables.floatlist, variables.my_float_index)) {
    bouy_power = f->bouy_power;
    bouy_weight = f->weight;
    bouy_sensitive = f->sensitive;
    if (auto* renderer = object().get_component<engine::render::MeshRenderer>();
        renderer && renderer->material) {
      if (engine().resources().find_image(f->texture))
        renderer->material->params().set_texture("_MainTex", f->texture);
    }
  }
  if (const WeightItem* w = row_at(variables.weightlist, variables.my_weight_index)) {
    bouy2_weight = w->bouy2_weight;
    bouy2_tide_value = w->tide_value;
  }
  set_water_level = static_cast<float>(variables.my_waterlevel);
}

void print_buoy_pos::show_ground() {
  const MapItem* ground = row_at(variables.maplist, variables.selected_map);
  if (!ground) return;
  scenekit::set_sprite(engine().scenes().find("horizon"), ground->horizon_src);
  scenekit::set_sprite(_land, ground->land_src);
  scenekit::set_sprite(engine().scenes().find("sea_land"), ground->sea_land_src);
  water_level_angle = ground->water_level;
}

void print_buoy_pos::place_float_at_cast() {
  buoy_default.x = 0;
  buoy_default.z = (bouy_weight + road_height * 0.02f) * ((100 - wind_speed) / 100) * 3;
  object().transform().set_position(buoy_default);
  set_volume(_SoundManager_down_float, (buoy_default.z / 3 - 10) / -30 + 1);
  play(_SoundManager_down_float);
}

void print_buoy_pos::set_fixed_labels() {
  auto& scenes = engine().scenes();
  scenekit::set_text(scenes.find("txt_wind"), string_text(285));
  scenekit::set_text(scenes.find("txt_tide"), string_text(286));
  scenekit::set_text(scenes.find("txt_bait"), string_text(18));
  scenekit::set_text(scenes.find("txt_setting"), string_text(19));
  scenekit::set_text(scenes.find("txt_remain"), string_text(kSlackLabel));  // the third row: slack
  set_label(_pop_exit, "txt_exit", 33);
  set_label(_pop_exit, "btn_confirm/txt_btn1", 36);
  set_label(_pop_exit, "btn_cancel/txt_btn2", 37);
  set_label(_pop_success, "Button/txt_btn1", 38);
  set_label(_pop_fail1, "fail_text", 31);
  set_label(_pop_fail1, "Button/txt_btn1", 38);
  set_label(_pop_fail2, "fail_text", 287);
  set_label(_pop_fail2, "Button_fail/txt_btn1", 38);
  set_label(_pop_fail2, "Button_ready/txt_btn2", 38);
  set_label(_pop_fail3, "fail_text", 32);
  set_label(_pop_fail3, "Button_fail/txt_btn1", 38);
  set_label(_pop_fail3, "Button_ready/txt_btn2", 38);
  set_label(_pop_nobait, "txt_nobait", 291);
  set_label(_pop_nobait, "Button/txt_btn1", 36);
  // The instruction layers' buttons close them: "OK".
  set_label(_tutorial_layer, "Button/txt", 36);
  set_label(_tutorial_layer2, "Button/txt", 36);
  // The tension gauge's zones.
  set_label(_tension, "zone_slack/Text", 453);
  set_label(_tension, "zone_risky_low/Text", 451);
  set_label(_tension, "zone_safe/Text", 452);
  set_label(_tension, "zone_risky_high/Text", 451);
  set_label(_tension, "zone_breaking/Text", 450);
}

void print_buoy_pos::start_competition_calls(double notice_delay_s) {
  engine().scheduler().invoke_repeating(*this, "now_notice", notice_delay_s, 5);
  engine().scheduler().invoke_repeating(*this, "competition_info", 0, 1);
}

void print_buoy_pos::show_nobait(int points) {
  scenekit::show(_pop_nobait);
  scenekit::set_text(scenekit::child_of(_pop_nobait, "point2"), string_text(34) + std::to_string(points));
}

}  // namespace game::fishing
