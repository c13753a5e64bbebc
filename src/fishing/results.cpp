// The result sequence: the freeze, the two-second landing, the popup of each result, and for
// a landed fish its points, the trip's scores and the catch sent to the server.
#include <algorithm>

#include "engine/core/engine.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/record_text.h"
#include "fishing/result_rules.h"
#include "fishing/rig_look.h"
#include "fishing/scene_bits.h"
#include "fishing/trip_commands.h"
#include "net/texts.h"
#include "rules/competition_rules.h"
#include "scenekit/objects.h"
#include "scenekit/units.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr float kLandingS = 2;
constexpr float kMapRisePerS = 0.495f;
constexpr int kCompetitionMode = 14;  // competition_info element: "0" sums the catches
constexpr int kSnappedText = 32;      // "The line snapped and the fish got away!"
constexpr int kThrewTheHookText = 449;
constexpr int kNewSpeciesText = 454;                             // "New species!"
constexpr int kBestText = 455;                                   // "New personal best!"
constexpr float kCatchScaleMin = 0.55f, kCatchScaleMax = 0.95f;  // of the fish picture's box
constexpr float kFlashTurnPerS = 20;                             // degrees
constexpr float kFlashFadeS = 1.5f;  // "The fish threw the hook: the line went slack!"

// The pointer leads into variables.hooklist itself, so don't keep it across a change of that list.
// An index outside the list gives null, which callers must test.
const HookItem* hook_row(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < variables.hooklist.size()
             ? &variables.hooklist[static_cast<std::size_t>(index)]
             : nullptr;
}
}  // namespace

void print_buoy_pos::step_result(float dt) {
  const trip::TripState& s = trip_state();
  if (core->happened(trip::TripEvent::ResultStarted)) freeze_for_result();
  if (s.result.is_catch_time < kLandingS) {
    if (view.camera_main) view.camera_main->transform().rotate({3 * dt, 0, 0});
    if (view._2d_map) {
      glm::vec3 at = view._2d_map->transform().local_position();
      at.y += kMapRisePerS * dt;
      view._2d_map->transform().set_local_position(at);
    }
  }
  if (core->happened(trip::TripEvent::ResultShown)) open_result_popup();
  if (variables.is_result_open && s.result.result_type == 1)
    animate_catch(s.result.is_catch_time - kLandingS);
}

void print_buoy_pos::animate_catch(float seconds) {
  const float scale = popup.catch_scale * catch_pop(seconds);
  set_scale(view._fish_image, {scale, scale, 1});
  if (view._catch_flash) {
    view._catch_flash->transform().set_local_euler_angles({0, 0, kFlashTurnPerS * seconds});
    const float fade = std::min(seconds / kFlashFadeS, 1.0f);
    set_image_color(view._catch_flash, {1, 1, 1, 0.95f - 0.45f * fade});
  }
}

void print_buoy_pos::freeze_for_result() {
  scenekit::show(view._disable_layer);
  auto& scheduler = engine().scheduler();
  if (variables.selected_map == 0) {
    cancel_tips();
    hide_lesson();  // the fight's lesson does not stay behind the result
  }
  if (competition_is_running(variables.competition_info)) {
    scheduler.cancel(*this, "now_notice");
    scheduler.cancel(*this, "competition_info");
    scenekit::hide(view._grandpa_back);
  }
  end_fish_on();
  scenekit::hide(view._main_button);
  scenekit::hide(view._net_button);
  for (engine::Object* panel :
       {view._status, view._gage, view._windtide, view._league_ui, view._ranking_info, view._tension})
    scenekit::hide(panel);
  if (variables.selected_map == rules::kBoatGround) {
    if (view._land) view._land->transform().set_local_position(backdrop.land_y_default);
    backdrop.boat_max = 50;
    backdrop.boat_vector = 1;
  }
}

void print_buoy_pos::open_result_popup() {
  const trip::TripState& s = trip_state();
  variables.is_popup = true;
  variables.is_result_open = true;
  switch (s.result.result_type) {
    case 1:
      land_the_fish();
      break;
    case 2:
      // Say what happened: the line snapped, or it went slack and the fish threw the hook.
      scenekit::set_text(view._pop_fail3_text,
                         string_text(s.result.line_went_slack ? kThrewTheHookText : kSnappedText));
      scenekit::show(view._pop_fail3);
      break;
    case 3:
      scenekit::show(view._pop_fail2);
      break;
    case 4:
      scenekit::show(view._pop_fail1);
      break;
    default:
      break;
  }
}

void print_buoy_pos::land_the_fish() {
  const trip::TripState& s = trip_state();
  // The core's landing: its points are the ones the server's replay credits.
  variables.fish_point = core->landings().back().points;
  play(view._SoundManager_catch_fish);
  if (is_big_catch(variables.fish_point)) play(view._SoundManager_catch_big);

  scenekit::show(view._pop_success);
  scenekit::show(view._hook_info);
  scenekit::set_text(view._fish_name, fish_name());
  scenekit::set_sprite(view._fish_image, fish_src());
  // Shown large whatever its size (the size reads from the number under it), springing up.
  popup.catch_scale = std::clamp(fish_image_scale(s.fish.fish_size), kCatchScaleMin, kCatchScaleMax);
  animate_catch(0);
  show_catch_banner();
  scenekit::set_text(view._length_value, scenekit::centimetres(static_cast<int>(s.fish.fish_size)));
  scenekit::set_fill(view._star, star_fill(s.fish.fish_rank));
  scenekit::set_text(view._hook_buff, hook_buff_text(s.fish.hook_count));
  scenekit::set_text(view._point, std::to_string(variables.fish_point));

  const int hook = variables.my_hook_index;
  if (const HookItem* row = hook_row(hook)) scenekit::set_sprite(view._hook_img, row->src);
  scenekit::set_text(view._hook_pcs,
                     net::pieces_text(hook != 0 ? std::to_string(element_int(variables.owned_hook, hook) - 1)
                                                : std::string("∞")));
  scenekit::set_shown(view._dedicated_hook_button,
                      element_int(variables.owned_hook, popup.dedicated_hook_index) >= 1 &&
                          s.fish.catched_fish_index == variables.target_fish_index &&
                          hook != popup.dedicated_hook_index);

  variables.get_point = competition_score(variables.get_point, variables.fish_point,
                                          element_text(variables.competition_info, kCompetitionMode));
  variables.total_point += variables.fish_point;

  auto& commands = trip_commands();
  record_landing();
  commands.update_catched_fish(*this, s.fish.catched_fish_index, s.fish.fish_size, trip_record_text());
  commands.update_coin(*this);
  if (element_int(variables.competition_info, 0) >= 1 && element_text(variables.competition_info, 1) != "0")
    commands.insert_notice(*this, s.fish.catched_fish_index, s.fish.fish_size, variables.fish_point);
}

void print_buoy_pos::show_catch_banner() {
  const trip::TripState& s = trip_state();
  // The fish book as it was before this catch: a species never landed, or a size beaten.
  int best = -1;
  for (std::size_t row = 0; row < variables.fishlist.size(); ++row)
    if (variables.fishlist[row].index == s.fish.catched_fish_index)
      best = element_int(variables.catched_fish, static_cast<int>(row));
  const int words = best == 0                                                 ? kNewSpeciesText
                    : best > 0 && s.fish.fish_size > static_cast<float>(best) ? kBestText
                                                                              : 0;
  scenekit::set_shown(view._catch_banner, words != 0);
  if (words != 0) scenekit::set_text(scenekit::child_of(view._catch_banner, "Text"), string_text(words));
}

void print_buoy_pos::equip_hook() {
  scenekit::hide(view._dedicated_hook_button);
  variables.my_hook_index = popup.dedicated_hook_index;
  trip_commands().equip(*this);
}

}  // namespace game::fishing
