// Scene start of the fishing controller: objects bound by name, the rig and the ground turned
// into trip parameters, the float at its cast distance, fixed labels and the repeating calls.
#include <string>

#include "data/fish_candidates.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/renderers.h"
#include "fishing/fish_choice.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/record_text.h"
#include "fishing/scene_bits.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr double kFirstBiteCheckS = 5;
constexpr double kFirstNoticeS = 5;
constexpr int kVipQuickBitePerk = 6;   // vip_info element: shorter pauses between bite checks
constexpr float kQuickHitTimeMax = 7;  // s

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
  if (element_int(variables.vip_info, kVipQuickBitePerk) >= 1) hit_time_max = kQuickHitTimeMax;

  if (variables.base_bait < 1) {
    variables.is_result = true;
    if (variables.selected_map == 0) cancel_tips();
    show_nobait(variables.get_point);
  } else {
    start_bite_checks();
  }
  dedicated_hook_index = dedicated_hook_of(variables.target_fish_index);
}

void print_buoy_pos::show_key_caps(bool desktop) {
  for (engine::Object* button :
       {_rod_btn, _reel_btn, _net_button, scenekit::canvas_child(engine(), "btn_exit")})
    scenekit::set_shown(scenekit::child_of(button, "key"), desktop);
}

void print_buoy_pos::bind_objects() {
  auto& scenes = engine().scenes();
  camera_main = scenes.find("Ocean Camera");

  _SoundManager = scenes.find("SoundManager");
  _2d_map = scenes.find("2d_map");
  _land = scenes.find("land");
  _wind = scenes.find("wind");
  _tide = scenes.find("tide");
  _distance = scenes.find("distance");
  _angle_gage_top = scenes.find("angle_gage_top");
  _speed = scenes.find("speed");
  _remain_distance = scenes.find("remain_distance");
  _base_bait = scenes.find("base_bait");
  // The gauge's parts start hidden (they show while a fish is on): found under "gage".
  engine::Object* gage = scenekit::canvas_child(engine(), "gage");
  _line_gage = scenekit::child_of(gage, "line_gage");
  _fish_power_gage = scenekit::child_of(gage, "fish_power_gage");
  _gauge_back = scenekit::child_of(gage, "gauge_back");

  auto sound = [&](std::string_view name) { return scenekit::child_of(_SoundManager, name); };
  _SoundManager_reel = sound("reel");
  _SoundManager_draw_rod = sound("draw_rod");
  _SoundManager_drag = sound("drag");
  _SoundManager_hit = sound("hit");
  _SoundManager_catch_fish = sound("catch_fish");
  _SoundManager_catch_big = sound("catch_big");
  _SoundManager_groggy = sound("groggy");
  _SoundManager_down_float = sound("down_float");
  _SoundManager_landing_net = sound("landing_net");
  _SoundManager_touch = sound("touch");
  _SoundManager_bite = sound("bite_splash");
  _SoundManager_fish_on = sound("fish_on");

  auto canvas = [&](std::string_view name) { return scenekit::canvas_child(engine(), name); };
  _effect_sizeup = canvas("effect_sizeup");
  _effect_miss = canvas("effect_miss");
  _effect_great = canvas("effect_great");
  _effect_hit = canvas("effect_hit");
  _disable_layer = canvas("disable_layer");
  _net_button = canvas("net_button");
  _grandpa_back = canvas("grandpa_back");
  _main_button = canvas("main_button");
  _status = canvas("status");
  _windtide = canvas("windtide");
  _gage = canvas("gage");
  _league_ui = canvas("league_ui");
  _ranking_info = canvas("ranking_info");
  _pop_success = canvas("pop_success");
  _pop_fail3 = canvas("pop_fail3");
  _pop_fail2 = canvas("pop_fail2");
  _pop_fail1 = canvas("pop_fail1");
  _pop_nobait = canvas("pop_nobait");
  _result = canvas("result");
  _pop_exit = canvas("pop_exit");
  _tutorial_layer = canvas("tutorial_layer");
  _tutorial_layer2 = canvas("tutorial_layer2");
  _hook_info = canvas("hook_info");
  _fish_on = canvas("fish_on");
  _tension = canvas("tension");

  using scenekit::child_of;
  _rod_btn = child_of(_main_button, "rod_btn");
  _reel_btn = child_of(_main_button, "reel_btn");
  // The reel's handle turns on the reel button, which starts hidden.
  _reel_dot = child_of(_reel_btn, "reel_dot");
  _bite_glow = child_of(_rod_btn, "bite_glow");
  _pop_fail3_text = child_of(_pop_fail3, "fail_text");
  _pop_exit_point = child_of(_pop_exit, "point");
  _tutorial_text = child_of(_grandpa_back, "tutorial_text");
  _grandpa = child_of(_grandpa_back, "grandpa");
  _league_ui_Text = child_of(_league_ui, "Text");
  _league_ui_Text2 = child_of(_league_ui, "Text2");
  _1st = child_of(_ranking_info, "1st");
  _flag1 = child_of(_ranking_info, "flag1");
  _rank1_name = child_of(_ranking_info, "rank1_name");
  _2st = child_of(_ranking_info, "2st");
  _flag2 = child_of(_ranking_info, "flag2");
  _rank2_name = child_of(_ranking_info, "rank2_name");
  _3st = child_of(_ranking_info, "3st");
  _flag3 = child_of(_ranking_info, "flag3");
  _rank3_name = child_of(_ranking_info, "rank3_name");
  _fish_name = child_of(_pop_success, "fish_name");
  _fish_image = child_of(_pop_success, "fish_image");
  _catch_flash = child_of(_pop_success, "catch_flash");
  _catch_banner = child_of(_pop_success, "catch_banner");
  _length_value = child_of(_pop_success, "length_value");
  _hook_buff = child_of(_pop_success, "hook_buff");
  _star = child_of(_pop_success, "star");
  _point = child_of(_pop_success, "point");
  _hook_img = child_of(_hook_info, "hook");
  _hook_pcs = child_of(_hook_info, "hook_pcs");
  _hook_pcs_back = child_of(_hook_info, "hook_pcs_back");
  _dedicated_hook_button = child_of(_hook_info, "hook_change_Button");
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
  remain = engine().random().U(0.5f * wind_speed, wind_speed);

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
  set_buoyancy_weight(2 + bouy_power * 0.2f);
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
  set_label(_tension, "zone_slack/Text", 429);
  set_label(_tension, "zone_risky_low/Text", 427);
  set_label(_tension, "zone_safe/Text", 428);
  set_label(_tension, "zone_risky_high/Text", 427);
  set_label(_tension, "zone_breaking/Text", 426);
}

void print_buoy_pos::start_bite_checks() {
  engine().scheduler().invoke_repeating(*this, "is_hit_calc", kFirstBiteCheckS,
                                        engine().random().U(2, hit_time_max));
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
