// Drawing the competition panel each frame.
#include "lobby/competition_panel.h"

#include <string>

#include "lobby/competition_info.h"
#include "net/dbreq.h"
#include "net/texts.h"
#include "scenekit/objects.h"
#include "scenekit/tint.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::lobby {
namespace {

// Redraws the lobby's competition panel from variables.competition_info, a record whose elements
// are read by position. draw_competition_panel first decides whether there is anything to show; if
// not, it hides the panel and the fee widgets and stops. Otherwise it fills the icons, captions
// and prize itself and hands the record on to draw_leaders and draw_sushi_prizes. No state is kept
// between calls, so whatever one frame hides a later frame has to show again.
struct Place {
  const char* flag;
  const char* label;
  std::size_t country;  // element of the country code; name and score follow it
};
// Each place takes three elements, country, name and score: 2 to 4, 5 to 7 and 8 to 10. The first
// entry also serves as the test for "nobody has entered".
constexpr Place kPlaces[] = {
    {"flag1", "rank1_name", 2}, {"flag2", "rank2_name", 5}, {"flag3", "rank3_name", 8}};

// These objects sit beside the panel under the canvas, not inside it, so hiding the panel alone
// would leave the fee on screen.
void hide_fee(engine::Engine& engine) {
  for (const char* name : {"map_info3", "cost_coin_img", "moving_cost"})
    scenekit::hide(scenekit::canvas_child(engine, name));
}

void draw_leaders(engine::Engine& engine, engine::Object* panel, const std::vector<std::string>& info) {
  // Before anyone has a score the three rows would read "1 -", "2 -", "3 -": one line says so.
  const bool nobody = element_text(info, kPlaces[0].country).empty();
  scenekit::set_shown(scenekit::child_of(panel, "no_entrants"), nobody);
  for (int k = 1; k <= 3; ++k) {
    scenekit::set_shown(scenekit::child_of(panel, "place" + std::to_string(k)), !nobody);
    scenekit::set_shown(scenekit::child_of(panel, "rank" + std::to_string(k) + "_name"), !nobody);
  }
  for (const Place& place : kPlaces) {
    const std::string& country = element_text(info, place.country);
    engine::Object* flag = scenekit::child_of(panel, place.flag);
    engine::Object* label = scenekit::find(engine, place.label);
    // With a single entrant the first row gets a flag and a label while the other two fall back to
    // "-".
    if (country.empty()) {
      scenekit::hide(flag);
      scenekit::set_text(label, "-");
    } else {
      scenekit::show(flag);
      scenekit::set_sprite(flag, "flag/" + country);
      scenekit::set_text(label, leader_label(country, element_text(info, place.country + 1),
                                             element_text(info, place.country + 2)));
    }
  }
}

void draw_sushi_prizes(engine::Engine& engine, engine::Object* panel, const std::vector<std::string>& info) {
  engine::Object* sushi = scenekit::child_of(panel, "sushi_reward_info");
  const std::string& length = element_text(info, 11);
  // Element 12 has to be at least 10 for the sushi prizes to show; text that gives no number
  // counts as 0 and hides them. A length of "300" hides them whatever element 12 holds.
  if (length == "300" || int_or(element_text(info, 12), 0) <= 9) {
    scenekit::hide(sushi);
    return;
  }
  scenekit::show(sushi);
  const int k = sushi_unit(length);
  // The prizes keep the ratio 3:2:1, so a unit of 2 gives 6, 4 and 2.
  scenekit::set_text(scenekit::find(engine, "rank1_sushi_num"), std::to_string(3 * k));
  scenekit::set_text(scenekit::find(engine, "rank2_sushi_num"), std::to_string(2 * k));
  scenekit::set_text(scenekit::find(engine, "rank3_sushi_num"), std::to_string(k));
}

}  // namespace

void draw_competition_panel(engine::Engine& engine) {
  const auto& info = variables.competition_info;
  engine::Object* panel = scenekit::canvas_child(engine, "competition");
  // point_start looks at whether this panel is shown to choose between the fee popup and a direct
  // start, so this test also steers the start button.
  if (no_competition(info) || variables.selected_map == 0) {
    scenekit::hide(panel);
    hide_fee(engine);
    return;
  }
  scenekit::show(panel);
  engine::Object* event_icon = scenekit::child_of(panel, "event_icon");
  // Hidden on each pass and shown again below only when element 11 is "300", so the icon goes away
  // once the record changes.
  scenekit::hide(event_icon);

  engine::Object* type_icon = scenekit::find(engine, "competition_type_icon");
  if (element_text(info, 14) == "1") {
    scenekit::set_sprite(type_icon, "ui/big1");
    scenekit::set_image_color(type_icon, scenekit::color255(255, 64, 0, 0.7f));
  } else {
    scenekit::set_sprite(type_icon, "ui/big5");
    scenekit::set_image_color(type_icon, scenekit::color255(0, 255, 0, 0.7f));
  }

  scenekit::set_text(scenekit::find(engine, "info1"), string_text(272));
  scenekit::set_text(scenekit::find(engine, "info2"), string_text(274));
  scenekit::set_text(scenekit::find(engine, "info4"), string_text(276));
  scenekit::set_text(scenekit::find(engine, "info5"), string_text(277));
  scenekit::set_text(scenekit::find(engine, "info6"), string_text(278));
  scenekit::set_text(scenekit::find(engine, "remain_time"), remain_text(element_text(info, 0)));

  scenekit::set_text(scenekit::find(engine, "total_reward"), total_reward_text(info));
  if (element_text(info, 11) == "300") scenekit::show(event_icon);
  // The sprite name is built from the element's text: "300" asks for "ui/star_300", so each value
  // in use needs a picture of that name.
  scenekit::set_sprite(scenekit::find(engine, "legue_level"), "ui/star_" + element_text(info, 11));

  draw_leaders(engine, panel, info);
  scenekit::set_text(scenekit::find(engine, "competitor_num"), entrants_text(info));
  draw_sushi_prizes(engine, panel, info);

  // Undoes hide_fee, so the two name lists have to stay the same.
  for (const char* name : {"map_info3", "cost_coin_img", "moving_cost"})
    scenekit::show(scenekit::canvas_child(engine, name));
  scenekit::set_text(scenekit::find(engine, "moving_cost"),
                     dbreq::addComma(trip_cost(info, variables.boat_fee)));
}

}  // namespace game::lobby
