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

// `child` can be a path below `parent`, such as "btn_confirm/txt_btn1".
void set_label(engine::Object* parent, std::string_view child, int string_number) {
  scenekit::set_text(scenekit::child_of(parent, child), string_text(string_number));
}
}  // namespace

void print_buoy_pos::start() {
  bind_objects();
  // The trip's fixed values start in its parts; the core's replace them once the seed is here.
  variables.is_result = variables.is_result_open = false;
  if (view._2d_map) backdrop.map_y_default = view._2d_map->transform().local_position();
  if (view._land) backdrop.land_y_default = view._land->transform().local_position();

  show_key_caps(engine().device().platform() == engine::Platform::Desktop);
  read_rig();
  show_ground();
  place_float_at_cast();
  // The core moves the float; its body only shows where.
  if (auto* body = object().get_component<engine::physics::Rigidbody>()) body->is_kinematic = true;
  start_trip_record();
  trip_commands().trip_seed(*this);
  start_core();  // at once when the seed is already here

  overlay = {};
  overlay.tutorial_index = variables.tutorial_1_max;
  if (variables.selected_map == 0) {
    variables.is_popup = false;
    // The instruction layers greet a player who has not landed a fish yet; later trips go
    // straight to the lessons.
    if (variables.catched_fish_count == 0) {
      scenekit::show(view._tutorial_layer);
      set_label(view._tutorial_layer, "Text", 342);
    } else {
      start_tips();
    }
  }
  engine().device().keep_screen_awake(true);
  if (competition_is_running(variables.competition_info)) start_competition_calls(kFirstNoticeS);
  play(scenekit::child_of(view._SoundManager, "casting"));
  set_fixed_labels();

  // The core, once the seed is here, casts and starts the bite checks.
  if (variables.base_bait < 1) {
    variables.is_result = true;
    if (variables.selected_map == 0) cancel_tips();
    show_nobait(variables.get_point);
  }
  popup.dedicated_hook_index = rules::dedicated_hook_of(variables.target_fish_index);
}

void print_buoy_pos::show_key_caps(bool desktop) {
  for (engine::Object* button :
       {view._rod_btn, view._reel_btn, view._net_button, scenekit::canvas_child(engine(), "btn_exit")})
    scenekit::set_shown(scenekit::child_of(button, "key"), desktop);
}

// The rig and the sea the scene shows until the core starts from the same conditions and gear.
void print_buoy_pos::read_rig() {
  waiting = {};
  const trip::TripTables tables = trip_tables();
  const rules::TripConditions conditions = trip_conditions();
  trip::read_sea(waiting.rig, tables, conditions);
  trip::read_gear(waiting.rig, tables, conditions, cast_gear());
  if (engine::Log::enabled()) engine::Log::debug("rod_lv:" + std::to_string(waiting.rig.rod_lv));
  show_float_texture();
}

void print_buoy_pos::show_float_texture() {
  const FloatItem* f = row_at(variables.floatlist, variables.my_float_index);
  auto* renderer = object().get_component<engine::render::MeshRenderer>();
  if (f && renderer && renderer->material && engine().resources().find_image(f->texture))
    renderer->material->params().set_texture("_MainTex", f->texture);
}

void print_buoy_pos::show_ground() {
  const MapItem* ground = row_at(variables.maplist, variables.selected_map);
  if (!ground) return;
  scenekit::set_sprite(engine().scenes().find("horizon"), ground->horizon_src);
  scenekit::set_sprite(view._land, ground->land_src);
  scenekit::set_sprite(engine().scenes().find("sea_land"), ground->sea_land_src);
}

void print_buoy_pos::place_float_at_cast() {
  const glm::vec3 at = vec3_of(waiting.rig.buoy_default);
  object().transform().set_position(at);
  set_volume(view._SoundManager_down_float, (at.z / 3 - 10) / -30 + 1);
  play(view._SoundManager_down_float);
}

void print_buoy_pos::set_fixed_labels() {
  auto& scenes = engine().scenes();
  scenekit::set_text(scenes.find("txt_wind"), string_text(285));
  scenekit::set_text(scenes.find("txt_tide"), string_text(286));
  scenekit::set_text(scenes.find("txt_bait"), string_text(18));
  scenekit::set_text(scenes.find("txt_setting"), string_text(19));
  scenekit::set_text(scenes.find("txt_remain"), string_text(kSlackLabel));  // the third row: slack
  set_label(view._pop_exit, "txt_exit", 33);
  set_label(view._pop_exit, "btn_confirm/txt_btn1", 36);
  set_label(view._pop_exit, "btn_cancel/txt_btn2", 37);
  set_label(view._pop_success, "Button/txt_btn1", 38);
  set_label(view._pop_fail1, "fail_text", 31);
  set_label(view._pop_fail1, "Button/txt_btn1", 38);
  set_label(view._pop_fail2, "fail_text", 287);
  set_label(view._pop_fail2, "Button_fail/txt_btn1", 38);
  set_label(view._pop_fail2, "Button_ready/txt_btn2", 38);
  set_label(view._pop_fail3, "fail_text", 32);
  set_label(view._pop_fail3, "Button_fail/txt_btn1", 38);
  set_label(view._pop_fail3, "Button_ready/txt_btn2", 38);
  set_label(view._pop_nobait, "txt_nobait", 291);
  set_label(view._pop_nobait, "Button/txt_btn1", 36);
  // The instruction layers' buttons close them: "OK".
  set_label(view._tutorial_layer, "Button/txt", 36);
  set_label(view._tutorial_layer2, "Button/txt", 36);
  // The tension gauge's zones.
  set_label(view._tension, "zone_slack/Text", 453);
  set_label(view._tension, "zone_risky_low/Text", 451);
  set_label(view._tension, "zone_safe/Text", 452);
  set_label(view._tension, "zone_risky_high/Text", 451);
  set_label(view._tension, "zone_breaking/Text", 450);
}

// The delay applies only to the notices, which then repeat every 5 s; competition_info starts at
// once and runs every second. With the 5 s passed by start(), the notices come at 5, 10 and 15 s.
void print_buoy_pos::start_competition_calls(double notice_delay_s) {
  engine().scheduler().invoke_repeating(*this, "now_notice", notice_delay_s, 5);
  engine().scheduler().invoke_repeating(*this, "competition_info", 0, 1);
}

void print_buoy_pos::show_nobait(int points) {
  scenekit::show(view._pop_nobait);
  scenekit::set_text(scenekit::child_of(view._pop_nobait, "point2"),
                     string_text(34) + std::to_string(points));
}

}  // namespace game::fishing
