// The fishing head-up display: wind, tide, distance, depth, slack, baits, rod angle, line
// tension and the fish's pull, refreshed every idle step.
#include <algorithm>

#include "engine/ui/number_format.h"
#include "fishing/fight_rules.h"
#include "fishing/fight_sounds.h"
#include "fishing/hud_colours.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/scene_bits.h"
#include "scenekit/objects.h"
#include "state/variables.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game::fishing {

namespace {
// The x scale shared by both gauges; their y scale carries the value.
constexpr float kGaugeWidth = 0.65f;
constexpr float kFillAlpha = 0.95f;

// The name must match a child of view._tension, since show_tension_gauge looks the label up by it.
struct ZoneLabel {
  const char* name;
  TensionZone zone;
  glm::vec4 colour;  // the label's words when not lit, the pill's when lit
};
// One row for each TensionZone value, so exactly one label is lit at a time. A new zone needs a
// row here, or nothing lights up while the tension is in it.
constexpr ZoneLabel kZoneLabels[] = {
    {"zone_slack", TensionZone::Slack, hud_colours::kZoneDanger},
    {"zone_risky_low", TensionZone::RiskyLow, hud_colours::kZoneRisky},
    {"zone_safe", TensionZone::Safe, hud_colours::kZoneSafe},
    {"zone_risky_high", TensionZone::RiskyHigh, hud_colours::kZoneRisky},
    {"zone_breaking", TensionZone::Breaking, hud_colours::kZoneDanger},
};

// Falls back to opaque white when the object or its Image is missing, so the caller has a colour
// to start from.
glm::vec4 image_color(engine::Object* object) {
  if (object)
    if (auto* i = object->get_component<engine::ui::Image>()) return i->color();
  return {1, 1, 1, 1};
}
}  // namespace

// Without a fish the four parts are hidden and the labels keep their last state; they are set
// again on the first refresh with a fish hooked.
void print_buoy_pos::show_tension_gauge(bool hooked, float k) {
  for (engine::Object* part : {view._gauge_back, view._line_gage, view._fish_power_gage, view._tension})
    scenekit::set_shown(part, hooked);
  if (!hooked || !view._tension) return;
  const TensionZone now = tension_zone(k);
  for (const ZoneLabel& z : kZoneLabels) {
    engine::Object* zone = scenekit::child_of(view._tension, z.name);
    const bool lit = z.zone == now;
    scenekit::set_shown(scenekit::child_of(zone, "lit"), lit);
    scenekit::set_text_color(scenekit::child_of(zone, "Text"), lit ? hud_colours::kLitLabel : z.colour);
  }
}

// Reads the trip state through a const reference and writes only to the view's objects.
void print_buoy_pos::update_hud() {
  const trip::TripState& s = trip_state();
  using engine::ui::format_n0;
  using engine::ui::format_n1;
  const bool hooked = s.fight.is_hit;
  const float lift = rod_lift();
  scenekit::set_text(view._wind, format_n0(s.rig.wind_speed) + " m/s");
  scenekit::set_text(view._tide, format_n0(s.rig.tide_power) + " kn");
  scenekit::set_text(view._distance, format_n1(distance()) + " m");
  // The fill is a share of 90 degrees, so an angle of 90 gives 1.
  scenekit::set_fill(view._angle_gage_top, s.line.rod_angle / 90);

  scenekit::set_text(view._speed, format_n1(s.line.water_level) + " m");
  // The bright colour covers the last metre short of the set depth: with 5 m set, 4.3 m counts and
  // 3.9 m does not.
  const bool at_depth = s.rig.set_water_level - 1 <= s.line.water_level &&
                        s.line.water_level < s.rig.set_water_level && !hooked;
  scenekit::set_text_color(view._speed, at_depth ? hud_colours::kDepthSettled : hud_colours::kDepthSinking);

  scenekit::set_text(view._remain_distance, "+" + format_n1(s.line.remain) + " m");
  glm::vec4 slack_color = hud_colours::kSlack;
  // Tight needs a fish and loose needs none, so the two cannot both apply. With a lift of 2 m,
  // slack above 1.4 m counts as loose.
  if (s.line.remain <= 0.01f && hooked)
    slack_color = hud_colours::kSlackTight;
  else if (s.line.remain > 0.7f * lift && !hooked)
    slack_color = hud_colours::kSlackLoose;
  scenekit::set_text_color(view._remain_distance, slack_color);

  scenekit::set_text(view._base_bait, format_n0(variables.base_bait));

  // The test avoids dividing by zero when the rig has no maximum; the tension then reads as 0,
  // which is the slack zone.
  const float k = s.rig.line_gage_max != 0 ? s.line.line_gage / s.rig.line_gage_max : 0;
  // The rule's colour, drawn opaque over the track's zones so it reads against the sea.
  glm::vec4 fill = line_gage_color(k, s.fight.is_groggy, image_color(view._line_gage));
  // Replaces the 0.4 or 0.6 alpha that line_gage_color gives.
  fill.a = kFillAlpha;
  set_image_color(view._line_gage, fill);
  set_scale(view._line_gage, {kGaugeWidth, k, 1});
  show_tension_gauge(hooked, k);
  // The reel's and the drag's clicks grow louder as the tension rises, the drag's higher too.
  if (hooked) {
    // Both helpers clamp k to 0..1, unlike the gauge's scale above. At k 0.5 the volume is 0.675
    // and the drag's pitch 1.125.
    set_volume(view._SoundManager_reel, clicks_volume(k));
    set_volume(view._SoundManager_drag, clicks_volume(k));
    set_pitch(view._SoundManager_drag, drag_pitch(k));
  }

  // A stunned fish has no pull, so its bar drops to zero height. Otherwise a fish_power_random of
  // 5 gives a height equal to bouy_sensitive.
  set_scale(view._fish_power_gage,
            {kGaugeWidth, s.fight.is_groggy ? 0 : s.fight.fish_power_random / 5 * s.rig.bouy_sensitive, 1});
  scenekit::set_shown(view._SoundManager_groggy, s.fight.is_groggy);
}

}  // namespace game::fishing
