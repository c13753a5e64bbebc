// The fishing head-up display: wind, tide, distance, depth, slack, baits, rod angle, line
// tension and the fish's pull, refreshed every idle step.
#include "engine/ui/number_format.h"
#include "fishing/fight_rules.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/scene_bits.h"
#include "scenekit/objects.h"
#include "state/variables.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game::fishing {

namespace {
// Writes the controller's present state to labels, gauges and one sound. update_hud() changes
// scene objects but none of the trip's own fields, so it can run at any rate. is_hit and is_groggy
// choose between the looks.
constexpr float kGaugeWidth = 0.65f;

glm::vec4 image_color(engine::Object* object) {
  // The present colour matters because line_gage_color() hands it back for a ratio outside 0 to 1;
  // white stands in when there is no image.
  if (object)
    if (auto* i = object->get_component<engine::ui::Image>()) return i->color();
  return {1, 1, 1, 1};
}
}  // namespace

void print_buoy_pos::update_hud() {
  using engine::ui::format_n0;
  using engine::ui::format_n1;
  const bool hooked = is_hit;
  const float lift = rod_lift();
  scenekit::set_text(_wind, format_n0(wind_speed) + " m/s");
  scenekit::set_text(_tide, format_n0(tide_power) + " kn");
  scenekit::set_text(_distance, format_n1(distance()) + " m");
  scenekit::set_fill(_angle_gage_top, rod_angle / 90);

  scenekit::set_text(_speed, format_n1(water_level) + " m");
  // With a set depth of 10 the reading is bright from 9 up to, but not including, 10.
  const bool at_depth = set_water_level - 1 <= water_level && water_level < set_water_level && !hooked;
  scenekit::set_text_color(_speed, {1, 1, 1, at_depth ? 0.9f : 0.6f});

  scenekit::set_text(_remain_distance, "+" + format_n1(remain) + " m");
  // Bright green is the normal case. It darkens when a hooked fish has used up the slack, and
  // turns faint white without a fish when the slack exceeds 0.7 of the lift, such as 3.5 m at a
  // lift of 5.
  glm::vec4 slack_color{0, 1, 0, 0.8f};
  if (remain <= 0.01f && hooked)
    slack_color = {0, 0.5f, 0, 0.8f};
  else if (remain > 0.7f * lift && !hooked)
    slack_color = {1, 1, 1, 0.4f};
  scenekit::set_text_color(_remain_distance, slack_color);

  scenekit::set_text(_base_bait, format_n0(variables.base_bait));

  // A maximum of 0, its value at construction, would divide by zero.
  const float k = line_gage_max != 0 ? line_gage / line_gage_max : 0;
  set_image_color(_line_gage, line_gage_color(k, is_groggy, image_color(_line_gage)));
  set_scale(_line_gage, {kGaugeWidth, k, 1});

  // A pull of 10 with a bouy_sensitive of 0.3 gives a height of 0.6.
  set_scale(_fish_power_gage, {kGaugeWidth, is_groggy ? 0 : fish_power_random / 5 * bouy_sensitive, 1});
  scenekit::set_shown(_SoundManager_groggy, is_groggy);
}

}  // namespace game::fishing
