// The look of the rig and the scenery as pure functions: how far the line sags between the
// rod tip and the float, the points of the sagging line on the screen, where the rod's tip is
// in its picture and how the rod bows under a pull, and the light a time slot's sky casts on
// the ground's land pictures.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "data/rows.h"

namespace game::fishing {

// How slack the line is, 0 (straight) to 1 (fully slack). Without a fish the slack line
// (`remain`) sags, reaching full sag at the rod's lift; with a fish on, the line's tension
// straightens it, fully from a quarter of the breaking tension, and a slack fight line sags.
float line_slackness(bool is_hit, float line_gage, float line_gage_max, float remain, float rod_lift);

// The line drawn from the rod tip to the float in kLinePoints points, hanging below the
// straight span by `slackness` x kMaxSagShare of the span's length in its middle (a parabola,
// as a light line under gravity looks from afar).
inline constexpr int kLinePoints = 13;
inline constexpr float kMaxSagShare = 0.18f;
std::array<glm::vec2, kLinePoints> line_points(glm::vec2 tip, glm::vec2 to, float slackness);

// How far below the water line the float's picture is drawn, in canvas units, `seconds` into
// a bite: pulled well under at once and bobbing hard (6 times a second) for the whole window.
inline constexpr float kBiteDipCanvas = 34, kBiteBobCanvas = 9, kBiteBobHz = 6;
float bite_dip(float seconds);
// The ring of white water round a biting float: its scale and opacity `seconds` into the bite,
// spreading twice a second.
glm::vec2 bite_ripple(float seconds);  // (scale, alpha)

// The landed fish's pop on the success popup `seconds` after it opens, as a multiple of its
// scale: it springs up from 0.3 past full size in a quarter second, settles by 0.45 s, then
// breathes gently.
float catch_pop(float seconds);

// The float's opacity while it is under: the sea shows through it.
inline constexpr float kFloatUnderAlpha = 0.6f;

// Distance in canvas units from the rod picture's pivot to its tip, for a picture `box` units
// square with its pivot at a tenth of each side and a rod of this lift (table `road_height`):
// the pictures lay longer-lifting rods out longer along the diagonal. The fallback for a
// picture without a tip sidecar.
float rod_tip_distance(float box, float road_height);
// The tip's distance from the pivot, in boxes, from a rod picture's ".tip" sidecar ("x y", its
// place in fractions of the picture from the bottom-left corner); empty when it cannot be read.
std::optional<float> rod_tip_share(std::string_view sidecar);

// A rod bowed by the line's pull, in the rod picture's own units: a unit square, origin at its
// bottom-left, y up, the rod along the diagonal from the pivot at (kRodPivotShare, same). The
// grip and the reel stay straight; the blank above them bends more and more toward the tip.
inline constexpr float kRodPivotShare = 0.1f;
struct RodBow {
  float bend_from = 0;  // distance along the rod from the pivot where the blank starts to bend
  float tip = 0;        // distance along the rod from the pivot to the tip
  float tip_turn = 0;   // radians the tip's heading turns clockwise, toward the fish
};
// The bow of a rod whose tip lies `tip_share` boxes from the pivot when the pivot-to-tip line
// turns `chord_deg` degrees clockwise (0 to 15; the tip's own heading turns four to five times
// as far).
RodBow rod_bow(float chord_deg, float tip_share);
// Where a point of the straight rod's picture is drawn on the bowed rod.
glm::vec2 bow_point(const RodBow& bow, glm::vec2 picture_point);
// The bowed rod's tip, in picture units.
glm::vec2 bowed_tip(const RodBow& bow);

// The tint of the land, its reflection and the horizon under a sky: the sun's colour, softened
// towards white, times a brightness from the sun's power (0.32 at night's 120, 1 from 600 up).
// White when the colour text cannot be read.
glm::vec4 scenery_light(const SkyItem& sky);
// The tint of the gear in the player's hands (rod, float, line) under the same sky: close by, so
// it keeps `lift` of the way from the scenery's light to white (0: as dark as the land, 1: as
// painted). The float keeps more of its colour than the rod, so a bite still shows at night.
glm::vec4 gear_light(const SkyItem& sky, float lift);
inline constexpr float kRodLift = 0.35f, kFloatLift = 0.55f;

}  // namespace game::fishing
