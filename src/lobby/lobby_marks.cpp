// Per-frame marks of the lobby.
#include "lobby/lobby_marks.h"

#include "lobby/competition_info.h"
#include "lobby/ground_texts.h"
#include "net/texts.h"
#include "rules/competition_rules.h"
#include "scenekit/objects.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::lobby {

namespace {
// Sets the lobby's marks, the start cover and the boat ground's start button from the shared
// variables. now_location::update calls the three drawing functions on each frame, and they keep
// nothing of their own between calls.
constexpr int kBoatSpecies = 10;  // species needed to board
}  // namespace

void draw_new_marks(engine::Engine& engine) {
  const auto& v = variables;
  scenekit::set_shown(scenekit::child_of(engine, "btn_inbox", "new"), v.new_mail);
  scenekit::set_shown(scenekit::child_of(engine, "btn_fishlist", "new"), v.is_new_fish);
  // Elements "3" and "0" show the mark; "3" and "1", or a first element of "0", hide it.
  const bool assist_out = element_text(v.assist, 0) != "0" && int_or(element_text(v.assist, 1), 0) < 1;
  scenekit::set_shown(scenekit::child_of(engine, "btn_help", "new"), assist_out);
}

void draw_start_cover(engine::Engine& engine) {
  const auto& info = variables.competition_info;
  engine::Object* cover = scenekit::canvas_child(engine, "start_btn_cover");
  // Element 16 is both the test and the value: "-1" means no cover, other text is put into string
  // 393.
  if (element_text(info, 0) != "-1" && element_text(info, 1) != "0" && element_text(info, 16) != "-1") {
    scenekit::show(cover);
    scenekit::set_text(scenekit::child_of(cover, "Text"),
                       replace_d1(string_text(393), element_text(info, 16)));
  } else {
    scenekit::hide(cover);
  }
}

void draw_boat_window(engine::Engine& engine) {
  const auto& v = variables;
  // describe_ground empties boat_remain_day when another ground is chosen. Until it is filled, the
  // button keeps the disabled state that describe_ground gave the boat ground.
  if (v.boat_remain_day.empty() || v.selected_map != rules::kBoatGround ||
      v.catched_fish_count < kBoatSpecies)
    return;
  engine::Object* start = scenekit::find(engine, "go_main_btn");
  if (element_text(v.competition_info, 1) != "0") {
    scenekit::set_interactable(start, true);
    return;
  }
  scenekit::set_interactable(start, false);
  const std::string wait =
      v.boat_remain_day != "0" ? v.boat_remain_day + string_text(353) : v.boat_remain_time + string_text(354);
  scenekit::set_text(scenekit::find(engine, "txt_start"),
                     " <color=#FFFF00>" + string_text(272) + " " + wait + "</color>");
}

}  // namespace game::lobby
