// Fish pictures: each species drawn by the body plan of its family (proportions, fins, tail,
// finlets, bills, barbels, spines), in its own colours with countershading and markings, fin
// rays, gill cover and an eye with a highlight. The fish is drawn at any size first and then
// fitted whole inside the canvas, so nothing is cut off.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fish_look.h"
#include "pictures.h"

namespace assetgen {

namespace {

// Stroke widths, overlaps and minimum sizes further down are plain numbers in these same units, so
// changing this length alters how heavy lines look next to the fish. A line of width 2.5 is a
// quarter of a percent of the body length.
constexpr double kLen = 1000;    // body length from snout to tail root, in drawing units
// Measured in canvas pixels, unlike the drawing units above, because it is taken off the box
// before the fish is fitted into it.
constexpr double kMarginPx = 4;  // transparent edge round the fitted fish

enum class Tail { Forked, Lunate, Emarginate, Truncate, Rounded, Pointed };
enum class FinShape { Even, Front, Rear, Sail };

// The braced lists in body_of fill these fields by position, so a new field belongs at the end.
// {0.58, 0.8, 0.4} gives a soft, even fin with the default lean, while {0.3, 0.56, 0.55, true,
// FinShape::Front} is spiny and tallest near its front.
struct Fin {
  double t0, t1;  // along the body, 0 snout .. 1 tail root
  // The fin's profile is multiplied in afterwards, so a Front fin peaks at about 90% of this
  // value. Heights above 1 are allowed and give fins taller than the body.
  double height;  // tallest point, as a share of the body depth
  bool spiny = false;
  FinShape shape = FinShape::Even;
  double sweep = 0.3;  // how far the tips lean back, as a share of the height
};

// Proportions of one body plan, free of units: depth and lengths are shares of kLen, while snout,
// peduncle, hump and fin heights are shares of the depth. A plan that changes depth therefore
// rescales its fins and tail height too. The defaults stand for whatever a plan leaves unset.
struct Body {
  double depth = 0.28;   // deepest point / length
  // Must lie strictly between 0 and 1, since Outline::profile divides by both max_at and 1 -
  // max_at.
  double max_at = 0.38;  // where it is deepest
  double snout = 0.1;    // depth at the snout / depth
  // The exponent on the sine curve from the snout to the deepest point. Half way there the sine is
  // 0.707, which 0.35 lifts to about 0.89 (a steep forehead) and 1.4 lowers to about 0.62 (a slim,
  // pointed head).
  double blunt = 0.7;    // < 1 blunt head, > 1 pointed
  // Depth at the tail root as a share of the full depth. It also sets the height of the tail fin's
  // root, and 0 lets the body run out to a point.
  double peduncle = 0.16;
  // Raising it moves depth from the belly to the back without changing the total. With depth 0.45
  // and upper 0.58, the back rises 261 units and the belly drops 189, together 450.
  double upper = 0.52;  // share of the depth above the midline
  double hump = 0;      // forehead hump, share of depth
  std::vector<Fin> dorsal, anal;
  Tail tail = Tail::Forked;
  // The length is a share of the body length, but the spread is the tip-to-tip reach as a share of
  // the body depth, so slim fish need large spreads to get a visible tail.
  double tail_len = 0.22, tail_spread = 1.0;
  // Fin lengths as shares of the body length. The pelvic fin has its own position, while the
  // pectoral fin is placed from gill_t.
  double pectoral = 0.13, pelvic = 0.08, pelvic_t = 0.34;
  // The eye's radius is a share of the body length, and head() reduces it where the head is too
  // shallow to hold it.
  double eye = 0.04, eye_t = 0.1;
  // gill_t places both the gill cover and, 0.03 further back, the pectoral fin. A value of 0 draws
  // no gill cover.
  double mouth = 0.06, gill_t = 0.26;
  int finlets = 0, barbels = 0;
  double bill = 0;       // upper-jaw bill length / length
  // If this is above 0 it sets the lower beak's length in place of beak_both.
  double beak_low = 0;   // lower-jaw beak (halfbeak), share of length
  double beak_both = 0;  // both jaws (needlefish, saury)
  // fans and wings both replace the small pectoral fin with a large ray fan, and fans wins on
  // length and banding if both are set.
  bool spines = false, fans = false, wings = false, keel = false, eye_spot = false, teeth = false;
  bool no_pelvic = false, no_pectoral = false;
  // Left false by body_of and set by draw_fish from the plan, before anything is drawn.
  bool plan_flatfish = false, plan_flat_sword = false;  // seen from above; a flat sword for a bill
};

// Starts from the defaults and overrides what sets the plan apart, so a change to a default in
// Body reaches the plans that do not set that field. The result is returned by value, and
// draw_fish goes on to modify its own copy.
Body body_of(FishPlan plan) {
  Body b;
  switch (plan) {
    case FishPlan::Perch:
      b.depth = 0.27, b.blunt = 0.9, b.peduncle = 0.3, b.tail = Tail::Emarginate;
      b.dorsal = {{0.3, 0.56, 0.55, true, FinShape::Front}, {0.58, 0.8, 0.4}};
      b.anal = {{0.62, 0.8, 0.35}};
      break;
    case FishPlan::Bream:
      b.depth = 0.45, b.max_at = 0.36, b.blunt = 0.6, b.upper = 0.58, b.peduncle = 0.2, b.snout = 0.16;
      b.dorsal = {{0.28, 0.82, 0.32, true, FinShape::Front}};
      b.anal = {{0.6, 0.82, 0.26, false, FinShape::Front}};
      b.eye = 0.045, b.eye_t = 0.13, b.tail_len = 0.24;
      break;
    case FishPlan::Grouper:
      b.depth = 0.34, b.blunt = 0.85, b.peduncle = 0.3, b.tail = Tail::Rounded, b.tail_len = 0.2;
      b.dorsal = {{0.3, 0.84, 0.26, true, FinShape::Even}};
      b.anal = {{0.64, 0.82, 0.28, false, FinShape::Even}};
      b.mouth = 0.12, b.eye_t = 0.12, b.pectoral = 0.16, b.gill_t = 0.3;
      break;
    case FishPlan::Rockfish:
      b.depth = 0.36, b.blunt = 0.7, b.peduncle = 0.3, b.tail = Tail::Truncate, b.tail_len = 0.2;
      b.dorsal = {{0.26, 0.6, 0.48, true, FinShape::Front}, {0.6, 0.84, 0.36}};
      b.anal = {{0.64, 0.82, 0.34}};
      b.mouth = 0.1, b.eye = 0.055, b.eye_t = 0.13, b.pectoral = 0.2, b.gill_t = 0.3;
      break;
    case FishPlan::Lionfish:
      b.depth = 0.34, b.blunt = 0.75, b.peduncle = 0.26, b.tail = Tail::Rounded, b.tail_len = 0.22;
      // The spiny fin is 1.3 times the depth: 0.34 * 1000 * 1.3 gives 442 units, and the sweep of
      // 0.5 leans its tips back by up to 221. draw_fish bands the spines of this fin but not of
      // the soft one behind it.
      b.dorsal = {{0.24, 0.62, 1.3, true, FinShape::Even, 0.5}, {0.62, 0.84, 0.5}};
      b.anal = {{0.64, 0.82, 0.45}};
      b.fans = true, b.eye = 0.05, b.eye_t = 0.12;
      break;
    case FishPlan::Tuna:
      // The very thin peduncle leaves a narrow root for the wide crescent tail, and the finlets
      // fill the edges between the rear fins and that root.
      b.depth = 0.28, b.max_at = 0.4, b.blunt = 1.0, b.snout = 0.05, b.peduncle = 0.07, b.upper = 0.5;
      b.dorsal = {{0.3, 0.46, 0.45, true, FinShape::Front}, {0.5, 0.6, 0.45, false, FinShape::Front, 0.6}};
      b.anal = {{0.56, 0.64, 0.4, false, FinShape::Front, 0.6}};
      b.tail = Tail::Lunate, b.tail_len = 0.26, b.tail_spread = 1.5, b.finlets = 7, b.keel = true;
      b.pectoral = 0.16, b.eye_t = 0.1;
      break;
    case FishPlan::Jack:
      b.depth = 0.28, b.max_at = 0.38, b.blunt = 0.95, b.snout = 0.07, b.peduncle = 0.08;
      b.dorsal = {{0.3, 0.42, 0.3, true, FinShape::Front}, {0.44, 0.8, 0.4, false, FinShape::Front}};
      b.anal = {{0.56, 0.8, 0.32, false, FinShape::Front}};
      b.tail = Tail::Forked, b.tail_len = 0.28, b.tail_spread = 1.35, b.keel = true;
      break;
    case FishPlan::Herring:
      b.depth = 0.22, b.max_at = 0.4, b.blunt = 1.1, b.snout = 0.1, b.peduncle = 0.16, b.upper = 0.45;
      b.dorsal = {{0.42, 0.56, 0.5, false, FinShape::Front}};
      b.anal = {{0.7, 0.82, 0.22}};
      b.tail = Tail::Forked, b.tail_len = 0.24, b.tail_spread = 1.3, b.eye = 0.045, b.pelvic_t = 0.48;
      break;
    case FishPlan::Mullet:
      b.depth = 0.23, b.blunt = 0.55, b.snout = 0.25, b.peduncle = 0.22, b.upper = 0.48;
      b.dorsal = {{0.38, 0.46, 0.45, true, FinShape::Front}, {0.62, 0.72, 0.4, false, FinShape::Front}};
      b.anal = {{0.64, 0.74, 0.36, false, FinShape::Front}};
      b.tail = Tail::Emarginate, b.tail_len = 0.22, b.tail_spread = 1.2, b.eye_t = 0.09;
      break;
    case FishPlan::Barracuda:
      b.depth = 0.15, b.max_at = 0.45, b.blunt = 1.4, b.snout = 0.12, b.peduncle = 0.3, b.upper = 0.5;
      b.dorsal = {{0.4, 0.48, 0.6, true, FinShape::Front}, {0.68, 0.76, 0.55, false, FinShape::Front}};
      b.anal = {{0.7, 0.78, 0.5, false, FinShape::Front}};
      b.tail = Tail::Forked, b.tail_len = 0.18, b.tail_spread = 1.8, b.mouth = 0.13, b.teeth = true;
      b.eye_t = 0.11, b.gill_t = 0.22, b.pelvic_t = 0.45;
      break;
    case FishPlan::Dolphinfish:
      // A low exponent with the deepest point far forward makes the steep forehead: half way to
      // max_at the body already has about 93% of its full depth.
      b.depth = 0.27, b.max_at = 0.2, b.blunt = 0.35, b.snout = 0.4, b.peduncle = 0.1, b.upper = 0.55;
      b.dorsal = {{0.08, 0.9, 0.42, false, FinShape::Front, 0.2}};
      b.anal = {{0.5, 0.9, 0.3, false, FinShape::Front, 0.2}};
      b.tail = Tail::Forked, b.tail_len = 0.26, b.tail_spread = 1.8, b.eye_t = 0.1;
      break;
    case FishPlan::Billfish:
      b.depth = 0.2, b.max_at = 0.35, b.blunt = 1.1, b.snout = 0.1, b.peduncle = 0.08;
      b.dorsal = {{0.18, 0.62, 0.8, true, FinShape::Front, 0.35}, {0.8, 0.84, 0.25}};
      b.anal = {{0.62, 0.72, 0.5, false, FinShape::Front, 0.5}, {0.8, 0.84, 0.22}};
      b.tail = Tail::Lunate, b.tail_len = 0.24, b.tail_spread = 2.4, b.bill = 0.32, b.keel = true;
      b.pelvic = 0.2, b.eye_t = 0.08;
      break;
    case FishPlan::Sailfish:
      b.depth = 0.18, b.max_at = 0.35, b.blunt = 1.1, b.snout = 0.1, b.peduncle = 0.08;
      // Twice the body depth, so nominally 360 units on a body 180 deep. The small sweep keeps the
      // sail upright, as the lean grows with the height.
      b.dorsal = {{0.16, 0.7, 2.0, true, FinShape::Sail, 0.12}, {0.8, 0.84, 0.25}};
      b.anal = {{0.62, 0.72, 0.5, false, FinShape::Front, 0.5}};
      b.tail = Tail::Lunate, b.tail_len = 0.24, b.tail_spread = 2.6, b.bill = 0.34, b.keel = true;
      b.pelvic = 0.3, b.eye_t = 0.08;
      break;
    case FishPlan::Swordfish:
      b.depth = 0.22, b.max_at = 0.33, b.blunt = 1.0, b.snout = 0.12, b.peduncle = 0.07;
      b.dorsal = {{0.2, 0.32, 0.9, false, FinShape::Front, 0.55}};
      b.anal = {{0.62, 0.7, 0.45, false, FinShape::Front, 0.6}};
      b.tail = Tail::Lunate, b.tail_len = 0.26, b.tail_spread = 2.4, b.bill = 0.48, b.keel = true;
      b.no_pelvic = true, b.eye_t = 0.1, b.eye = 0.05;
      break;
    case FishPlan::Wrasse:
      b.depth = 0.28, b.blunt = 0.8, b.peduncle = 0.3, b.tail = Tail::Rounded, b.tail_len = 0.18;
      b.dorsal = {{0.26, 0.84, 0.22, true, FinShape::Even}};
      b.anal = {{0.56, 0.84, 0.22, false, FinShape::Even}};
      b.mouth = 0.05, b.eye_t = 0.1;
      break;
    case FishPlan::Hump:
      // The hump is added on top of the normal back: 0.42 of a depth of 380 units lifts the
      // forehead by about 160 at its peak.
      b.depth = 0.38, b.blunt = 0.6, b.peduncle = 0.28, b.tail = Tail::Rounded, b.tail_len = 0.2,
      b.hump = 0.42;
      b.dorsal = {{0.3, 0.84, 0.22, true, FinShape::Even}};
      b.anal = {{0.58, 0.84, 0.24}};
      b.eye_t = 0.12, b.mouth = 0.07;
      break;
    case FishPlan::Filefish:
      b.depth = 0.5, b.max_at = 0.45, b.blunt = 1.0, b.snout = 0.1, b.peduncle = 0.16, b.upper = 0.5;
      // The first fin spans just 0.02 of the body, which makes it a narrow upright spike. Its
      // spine count would round down to 0, so the minimum of 3 in fin_along applies.
      b.dorsal = {{0.22, 0.24, 0.7, true, FinShape::Front, 0.1}, {0.56, 0.82, 0.25, false, FinShape::Front}};
      b.anal = {{0.56, 0.82, 0.25, false, FinShape::Front}};
      b.tail = Tail::Rounded, b.tail_len = 0.18, b.mouth = 0.03, b.eye_t = 0.2, b.no_pelvic = true;
      break;
    case FishPlan::Dory:
      b.depth = 0.62, b.max_at = 0.42, b.blunt = 0.9, b.snout = 0.14, b.peduncle = 0.12, b.upper = 0.5;
      b.dorsal = {{0.3, 0.52, 0.5, true, FinShape::Front, 0.6}, {0.55, 0.86, 0.2}};
      b.anal = {{0.55, 0.86, 0.18}};
      b.tail = Tail::Rounded, b.tail_len = 0.18, b.eye_spot = true, b.mouth = 0.1, b.eye_t = 0.15;
      break;
    case FishPlan::Pomfret:
      b.depth = 0.6, b.max_at = 0.4, b.blunt = 0.55, b.snout = 0.2, b.peduncle = 0.1, b.upper = 0.5;
      b.dorsal = {{0.4, 0.8, 0.35, false, FinShape::Front, 0.6}};
      b.anal = {{0.42, 0.8, 0.35, false, FinShape::Front, 0.6}};
      b.tail = Tail::Forked, b.tail_len = 0.26, b.tail_spread = 1.0, b.no_pelvic = true, b.mouth = 0.03;
      break;
    case FishPlan::Disc:
      b.depth = 0.56, b.max_at = 0.4, b.blunt = 0.7, b.snout = 0.14, b.peduncle = 0.16, b.upper = 0.52;
      b.dorsal = {{0.26, 0.84, 0.28, true, FinShape::Even}};
      b.anal = {{0.5, 0.84, 0.24, true, FinShape::Even}};
      b.tail = Tail::Emarginate, b.tail_len = 0.2, b.mouth = 0.03;
      break;
    case FishPlan::Bigeye:
      b.depth = 0.4, b.max_at = 0.38, b.blunt = 0.6, b.snout = 0.18, b.peduncle = 0.14;
      b.dorsal = {{0.3, 0.62, 0.4, true, FinShape::Front}, {0.64, 0.78, 0.35}};
      b.anal = {{0.62, 0.78, 0.35}};
      b.tail = Tail::Forked, b.tail_len = 0.28, b.tail_spread = 1.3, b.eye = 0.085, b.eye_t = 0.14;
      break;
    case FishPlan::Cod:
      b.depth = 0.24, b.max_at = 0.32, b.blunt = 0.75, b.snout = 0.16, b.peduncle = 0.14;
      b.dorsal = {{0.28, 0.42, 0.38}, {0.46, 0.62, 0.32}, {0.66, 0.8, 0.28}};
      b.anal = {{0.46, 0.62, 0.26}, {0.66, 0.8, 0.24}};
      b.tail = Tail::Truncate, b.tail_len = 0.16, b.barbels = 1, b.eye_t = 0.11;
      break;
    case FishPlan::Goatfish:
      b.depth = 0.24, b.blunt = 0.7, b.snout = 0.14, b.peduncle = 0.16;
      b.dorsal = {{0.3, 0.42, 0.55, true, FinShape::Front}, {0.56, 0.7, 0.35}};
      b.anal = {{0.6, 0.72, 0.3}};
      b.tail = Tail::Forked, b.tail_len = 0.24, b.barbels = 2, b.eye_t = 0.12;
      break;
    case FishPlan::Tilefish:
      b.depth = 0.26, b.max_at = 0.28, b.blunt = 0.3, b.snout = 0.35, b.peduncle = 0.22;
      b.dorsal = {{0.24, 0.86, 0.2}};
      b.anal = {{0.5, 0.86, 0.18}};
      b.tail = Tail::Emarginate, b.tail_len = 0.18, b.eye_t = 0.11;
      break;
    case FishPlan::Greenling:
      b.depth = 0.22, b.max_at = 0.36, b.blunt = 0.9, b.snout = 0.12, b.peduncle = 0.22;
      b.dorsal = {{0.22, 0.52, 0.3, true, FinShape::Even}, {0.53, 0.88, 0.28}};
      b.anal = {{0.5, 0.88, 0.24}};
      b.tail = Tail::Truncate, b.tail_len = 0.16, b.eye_t = 0.1;
      break;
    case FishPlan::Gurnard:
      b.depth = 0.24, b.max_at = 0.22, b.blunt = 0.4, b.snout = 0.35, b.peduncle = 0.18, b.upper = 0.55;
      b.dorsal = {{0.24, 0.4, 0.5, true, FinShape::Front}, {0.44, 0.84, 0.25}};
      b.anal = {{0.44, 0.84, 0.22}};
      b.tail = Tail::Truncate, b.tail_len = 0.16, b.wings = true, b.eye_t = 0.1, b.barbels = 3;
      break;
    case FishPlan::Flathead:
      b.depth = 0.14, b.max_at = 0.25, b.blunt = 0.6, b.snout = 0.35, b.peduncle = 0.35, b.upper = 0.42;
      b.dorsal = {{0.26, 0.4, 0.7, true, FinShape::Front}, {0.44, 0.8, 0.55}};
      b.anal = {{0.46, 0.8, 0.5}};
      b.tail = Tail::Truncate, b.tail_len = 0.15, b.mouth = 0.1, b.eye_t = 0.1, b.pectoral = 0.14;
      break;
    case FishPlan::Goby:
      b.depth = 0.22, b.max_at = 0.22, b.blunt = 0.5, b.snout = 0.3, b.peduncle = 0.35, b.upper = 0.5;
      b.dorsal = {{0.3, 0.44, 0.6, true, FinShape::Even}, {0.5, 0.76, 0.5}};
      b.anal = {{0.56, 0.76, 0.42}};
      b.tail = Tail::Rounded, b.tail_len = 0.2, b.eye = 0.05, b.eye_t = 0.1, b.pectoral = 0.15;
      break;
    case FishPlan::Lizardfish:
      b.depth = 0.16, b.max_at = 0.35, b.blunt = 0.8, b.snout = 0.25, b.peduncle = 0.3, b.upper = 0.5;
      b.dorsal = {{0.36, 0.48, 0.8, false, FinShape::Front}, {0.8, 0.83, 0.35}};
      b.anal = {{0.72, 0.8, 0.4}};
      b.tail = Tail::Forked, b.tail_len = 0.18, b.tail_spread = 1.6, b.mouth = 0.12, b.teeth = true;
      b.pelvic_t = 0.4, b.pelvic = 0.1;
      break;
    case FishPlan::Needlefish:
      b.depth = 0.09, b.max_at = 0.45, b.blunt = 0.9, b.snout = 0.2, b.peduncle = 0.4, b.upper = 0.5;
      b.dorsal = {{0.78, 0.9, 0.9, false, FinShape::Front}};
      b.anal = {{0.74, 0.9, 0.9, false, FinShape::Front}};
      // On a body 90 units deep, a spread of 2.2 puts the tail tips 99 units above and below the
      // centre.
      b.tail = Tail::Forked, b.tail_len = 0.1, b.tail_spread = 2.2, b.beak_both = 0.28, b.eye_t = 0.06;
      b.pelvic_t = 0.6, b.teeth = true;
      break;
    case FishPlan::Halfbeak:
      b.depth = 0.12, b.max_at = 0.5, b.blunt = 0.8, b.snout = 0.2, b.peduncle = 0.3, b.upper = 0.5;
      b.dorsal = {{0.7, 0.84, 0.6, false, FinShape::Front}};
      b.anal = {{0.7, 0.84, 0.6, false, FinShape::Front}};
      b.tail = Tail::Forked, b.tail_len = 0.14, b.tail_spread = 2.0, b.beak_low = 0.16, b.eye_t = 0.07;
      b.pelvic_t = 0.55;
      break;
    case FishPlan::Saury:
      b.depth = 0.11, b.max_at = 0.45, b.blunt = 1.0, b.snout = 0.15, b.peduncle = 0.25, b.upper = 0.5;
      b.dorsal = {{0.7, 0.76, 0.6, false, FinShape::Front}};
      b.anal = {{0.68, 0.74, 0.6, false, FinShape::Front}};
      b.tail = Tail::Forked, b.tail_len = 0.12, b.tail_spread = 2.2, b.beak_both = 0.05, b.finlets = 5;
      b.eye_t = 0.06, b.pelvic_t = 0.55;
      break;
    case FishPlan::Hairtail:
      // With a peduncle of 0 the top and bottom edges meet at t = 1, which suits the Pointed tail,
      // for which no tail fin is drawn. The anal list stays empty, so the loop in draw_fish draws
      // none.
      b.depth = 0.08, b.max_at = 0.22, b.blunt = 0.8, b.snout = 0.3, b.peduncle = 0.0, b.upper = 0.5;
      b.dorsal = {{0.1, 0.98, 0.45, false, FinShape::Even, 0.1}};
      b.tail = Tail::Pointed, b.tail_len = 0.05, b.no_pelvic = true, b.mouth = 0.07, b.teeth = true;
      b.eye = 0.016, b.eye_t = 0.045, b.gill_t = 0.09, b.pectoral = 0.04;
      break;
    case FishPlan::Eel:
      b.depth = 0.08, b.max_at = 0.2, b.blunt = 0.8, b.snout = 0.35, b.peduncle = 0.0, b.upper = 0.5;
      // The dorsal and anal fins both run to t = 1, where the body has no height left, so they
      // meet round the tip and take the place of a tail fin.
      b.dorsal = {{0.22, 1.0, 0.28, false, FinShape::Even, 0.05}};
      b.anal = {{0.45, 1.0, 0.28, false, FinShape::Even, 0.05}};
      b.tail = Tail::Pointed, b.no_pelvic = true, b.mouth = 0.04, b.eye = 0.012, b.eye_t = 0.035,
      b.gill_t = 0.1;
      b.pectoral = 0.03;
      break;
    case FishPlan::Moray:
      b.depth = 0.12, b.max_at = 0.3, b.blunt = 0.6, b.snout = 0.35, b.peduncle = 0.0, b.upper = 0.5;
      b.dorsal = {{0.1, 1.0, 0.35, false, FinShape::Even, 0.05}};
      b.anal = {{0.5, 1.0, 0.3, false, FinShape::Even, 0.05}};
      b.tail = Tail::Pointed, b.no_pelvic = true, b.no_pectoral = true, b.mouth = 0.07, b.teeth = true;
      // A gill_t of 0 turns the gill cover off in head(). It would also place a pectoral fin near
      // the snout, but no_pectoral is set.
      b.eye = 0.014, b.eye_t = 0.04, b.gill_t = 0.0;
      break;
    case FishPlan::Flatfish:
      b.depth = 0.52, b.max_at = 0.42, b.blunt = 0.55, b.snout = 0.22, b.peduncle = 0.14, b.upper = 0.5;
      // Low fins run along nearly the whole of both edges, making a fringe round the body.
      b.dorsal = {{0.06, 0.94, 0.16, false, FinShape::Even, 0.1}};
      b.anal = {{0.24, 0.94, 0.16, false, FinShape::Even, 0.1}};
      b.tail = Tail::Rounded, b.tail_len = 0.16, b.no_pelvic = true, b.eye = 0.035, b.eye_t = 0.13;
      b.mouth = 0.06, b.pectoral = 0.08;
      break;
    case FishPlan::Puffer:
      b.depth = 0.46, b.max_at = 0.4, b.blunt = 0.5, b.snout = 0.3, b.peduncle = 0.14, b.upper = 0.5;
      b.dorsal = {{0.7, 0.8, 0.32, false, FinShape::Front}};
      b.anal = {{0.72, 0.82, 0.3, false, FinShape::Front}};
      b.tail = Tail::Truncate, b.tail_len = 0.18, b.no_pelvic = true, b.mouth = 0.03, b.eye = 0.05;
      b.eye_t = 0.2, b.gill_t = 0.32;
      break;
    case FishPlan::Porcupine:
      // Takes over the whole puffer plan first. The overrides must follow, as this assignment
      // replaces all of b.
      b = body_of(FishPlan::Puffer);
      b.depth = 0.55, b.spines = true, b.eye = 0.06;
      break;
    // The defaults are returned untouched. fish_in_box sends this plan to draw_ray, which uses no
    // Body.
    case FishPlan::Ray:
      break;  // drawn on its own
  }
  return b;
}

// The body's outline: top and bottom edge at t (0 snout .. 1 tail root), y down.
struct Outline {
  // A reference, not a copy: the Body must outlive the Outline, and a later change to it changes
  // the outline at once.
  const Body& b;
  // Half-thickness curve as a share of the full depth: it rises from snout to 1 at max_at, then
  // falls to peduncle at t = 1. Both halves give 1 at max_at, so they join without a step.
  double profile(double t) const {
    // Past either end the sine or cosine could turn negative, and pow of a negative base with a
    // fractional exponent is NaN. Clamping holds the end values instead.
    t = std::clamp(t, 0.0, 1.0);
    if (t < b.max_at) {
      const double u = t / b.max_at;
      return b.snout + (1 - b.snout) * std::pow(std::sin(u * M_PI / 2), b.blunt);
    }
    const double u = (t - b.max_at) / (1 - b.max_at);
    return b.peduncle + (1 - b.peduncle) * std::pow(std::cos(u * M_PI / 2), 1.25);
  }
  // A bell curve centred at t = 0.16, so it swells the forehead and fades towards the back. It is
  // added in top() but not in bottom(), and so makes the fish deeper than its depth value says.
  double hump(double t) const {
    if (b.hump <= 0) return 0;
    // At the snout u is about -1.14 and some 27% of the hump is still left, so a humped fish also
    // has its snout end raised a little.
    const double u = (t - 0.16) / 0.14;
    return b.hump * std::exp(-u * u);
  }
  // Negative because y grows downwards and the body's midline lies at y = 0.
  double top(double t) const { return -kLen * b.depth * (b.upper * profile(t) + hump(t)); }
  double bottom(double t) const { return kLen * b.depth * (1 - b.upper) * profile(t); }
  double x(double t) const { return t * kLen; }
  double depth() const { return kLen * b.depth; }
};

// Leaves the outline as the current path, and the caller decides whether to fill, clip or stroke
// it. Any earlier path is dropped first. The steps are 12.5 units apart, fine enough to look
// smooth.
void body_path(cairo_t* cr, const Outline& o) {
  constexpr int kSteps = 80;
  cairo_new_path(cr);
  cairo_move_to(cr, o.x(0), (o.top(0) + o.bottom(0)) / 2);
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    cairo_line_to(cr, o.x(t), o.top(t));
  }
  // Runs back from tail to snout, so that the two edges form one closed loop without crossing.
  for (int i = kSteps; i >= 0; --i) {
    const double t = static_cast<double>(i) / kSteps;
    cairo_line_to(cr, o.x(t), o.bottom(t));
  }
  cairo_close_path(cr);
}

// Relative height of the fin at u, from 0 at its front end to 1 at its rear end.
double fin_profile(FinShape s, double u) {
  switch (s) {
    case FinShape::Even:
      // The small exponent makes the ends rise fast and the middle almost flat: at u = 0.1 the fin
      // already has about 59% of its height.
      return std::pow(std::sin(u * M_PI), 0.45);
    case FinShape::Front:
      // Climbs over the first sixth and then slopes to nothing at the rear. The peak, at u = 1/6,
      // is (5/6)^0.55, or about 0.9.
      return std::pow(std::min(1.0, u * 6), 0.7) * std::pow(1 - u, 0.55);
    case FinShape::Rear:
      return std::pow(u, 0.6) * std::pow(std::min(1.0, (1 - u) * 6), 0.7);
    case FinShape::Sail:
      // A fuller arch than Even, with the rear lowered by up to a quarter so that the sail slopes
      // down towards the tail.
      return std::pow(std::sin(u * M_PI), 0.35) * (0.75 + 0.25 * (1 - u));
  }
  return 1;
}

// A dorsal (up = -1) or anal (up = +1) fin along the body's edge, with its rays.
void fin_along(cairo_t* cr, const Outline& o, const Fin& f, double up, Rgb colour, Rgb ray_colour,
               bool banded = false, Rgb band_a = {}, Rgb band_b = {}) {
  constexpr int kSteps = 40;
  const double height = f.height * o.depth();
  auto edge_y = [&](double t) { return up < 0 ? o.top(t) : o.bottom(t); };
  auto outer = [&](double u, double& x, double& y) {
    const double t = f.t0 + (f.t1 - f.t0) * u;
    double hgt = height * fin_profile(f.shape, u);
    if (f.spiny) {  // membrane dips between spines
      // The same factor of 40 sets the ray count for spiny fins below, so the rays fall on the
      // membrane's peaks. A span of 0.26 gives 10 spines.
      const int spines = std::max(3, static_cast<int>((f.t1 - f.t0) * 40));
      // Position between two spines: 0 at a spine, nearly 1 just before the next.
      const double phase = u * spines - std::floor(u * spines);
      // Full height at a spine, falling quickly to 72% before the next one, which gives the
      // notched edge.
      hgt *= 0.72 + 0.28 * std::pow(1 - phase, 3);
    }
    // The lean grows with the local height, so low parts of the fin stay above their base while
    // tall tips shift towards the tail.
    x = o.x(t) + f.sweep * hgt;
    y = edge_y(t) + up * hgt;
  };
  cairo_new_path(cr);
  // Subtracting `up` moves the point into the body, above or below alike. The overlap keeps a gap
  // from showing between the fin and the body's edge.
  cairo_move_to(cr, o.x(f.t0), edge_y(f.t0) - up * 4);
  for (int i = 0; i <= kSteps; ++i) {
    double x, y;
    outer(static_cast<double>(i) / kSteps, x, y);
    cairo_line_to(cr, x, y);
  }
  for (int i = kSteps; i >= 0; --i) {
    const double t = f.t0 + (f.t1 - f.t0) * i / kSteps;
    cairo_line_to(cr, o.x(t), edge_y(t) - up * 6);
  }
  cairo_close_path(cr);
  set(cr, colour, 0.9);
  cairo_fill_preserve(cr);
  // Stroking uses up the current path, and the clip below needs the same shape again, so a copy is
  // kept. It belongs to this function and must be destroyed once appended.
  cairo_path_t* shape = cairo_copy_path(cr);
  set(cr, mix(colour, {0, 0, 0}, 0.35), 0.6);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_path_destroy(shape);
  cairo_clip(cr);
  // Rays (spines are thicker; a lionfish's are banded).
  const int rays = std::max(3, static_cast<int>((f.t1 - f.t0) * (f.spiny ? 40 : 60)));
  cairo_set_line_width(cr, banded ? 7 : f.spiny ? 3.5 : 1.8);
  set(cr, ray_colour, f.spiny ? 0.75 : 0.45);
  for (int i = 0; i <= rays; ++i) {
    // Spines start exactly at both ends of the fin, while soft rays are set in by half a step:
    // with 13 rays, u runs from 0.5/14 to 13.5/14.
    const double u = (i + (f.spiny ? 0.0 : 0.5)) / (rays + (f.spiny ? 0.0 : 1.0));
    double x, y;
    outer(f.spiny ? std::floor(u * rays) / rays + 0.0001 : u, x, y);
    const double t = f.t0 + (f.t1 - f.t0) * u;
    if (banded) {
      const double bx = o.x(t), by = edge_y(t) - up * 4;
      // A stroke has a single colour, so a banded spine is drawn as seven short strokes. Bands 0,
      // 2, 4 and 6 take band_b, so root and tip share that colour.
      for (int seg = 0; seg < 7; ++seg) {
        set(cr, seg % 2 ? band_a : band_b, 0.95);
        cairo_move_to(cr, bx + (x - bx) * seg / 7, by + (y - by) * seg / 7);
        cairo_line_to(cr, bx + (x - bx) * (seg + 1) / 7, by + (y - by) * (seg + 1) / 7);
        cairo_stroke(cr);
      }
      // Banded spines are already stroked, so they add nothing to the path that the stroke after
      // the loop draws.
      continue;
    }
    cairo_move_to(cr, o.x(t), edge_y(t) - up * 4);
    cairo_line_to(cr, x, y);
  }
  // Plain rays are gathered and stroked together, so places where translucent rays touch do not
  // turn darker.
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Builds the tail's outline clockwise from the upper root, round the tips to the lower root, then
// fills, edges and clips it as fin_along does. It must run before the body is painted, because the
// root reaches 12 units into it.
void caudal(cairo_t* cr, const Outline& o, const Body& b, Rgb colour, Rgb ray_colour) {
  if (b.tail == Tail::Pointed) return;
  // r is half the root's height, held to at least 8 units so that slim tail stems still carry a
  // visible root. The sailfish plan would give 180 * 0.08 * 0.5 = 7.2 and is raised to 8.
  const double rx = o.x(1), r = std::max(o.depth() * b.peduncle * 0.5, 8.0);
  const double len = b.tail_len * kLen, spread = b.tail_spread * o.depth() * 0.5;
  const double cy = (o.top(1) + o.bottom(1)) / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, rx - 12, cy - r);
  // These three are used again for the rays below, so a shape that moves its tips or notch must
  // update them, as several cases do.
  double tip_x = rx + len, tip_y = spread, notch_x = rx + len * 0.4;
  switch (b.tail) {
    case Tail::Forked:
      cairo_curve_to(cr, rx + len * 0.3, cy - r, rx + len * 0.7, cy - spread * 0.7, tip_x, cy - tip_y);
      cairo_curve_to(cr, rx + len * 0.7, cy - spread * 0.35, notch_x + len * 0.05, cy - spread * 0.1, notch_x,
                     cy);
      cairo_curve_to(cr, notch_x + len * 0.05, cy + spread * 0.1, rx + len * 0.7, cy + spread * 0.35, tip_x,
                     cy + tip_y);
      cairo_curve_to(cr, rx + len * 0.7, cy + spread * 0.7, rx + len * 0.3, cy + r, rx - 12, cy + r);
      break;
    case Tail::Lunate:
      // A crescent is cut deeper than a fork: its notch sits at 30% of the tail's length instead
      // of 40%.
      notch_x = rx + len * 0.3;
      cairo_curve_to(cr, rx + len * 0.1, cy - spread * 0.45, rx + len * 0.5, cy - spread * 0.9, tip_x,
                     cy - spread);
      cairo_curve_to(cr, rx + len * 0.75, cy - spread * 0.5, notch_x + len * 0.25, cy - spread * 0.12,
                     notch_x, cy);
      cairo_curve_to(cr, notch_x + len * 0.25, cy + spread * 0.12, rx + len * 0.75, cy + spread * 0.5, tip_x,
                     cy + spread);
      cairo_curve_to(cr, rx + len * 0.5, cy + spread * 0.9, rx + len * 0.1, cy + spread * 0.45, rx - 12,
                     cy + r);
      break;
    case Tail::Emarginate:
      tip_y = spread * 0.85;
      cairo_curve_to(cr, rx + len * 0.4, cy - r, rx + len * 0.8, cy - tip_y * 0.8, tip_x, cy - tip_y);
      cairo_curve_to(cr, rx + len * 0.85, cy - tip_y * 0.4, rx + len * 0.82, cy, rx + len * 0.8, cy);
      cairo_curve_to(cr, rx + len * 0.82, cy, rx + len * 0.85, cy + tip_y * 0.4, tip_x, cy + tip_y);
      cairo_curve_to(cr, rx + len * 0.8, cy + tip_y * 0.8, rx + len * 0.4, cy + r, rx - 12, cy + r);
      break;
    case Tail::Truncate:
      tip_y = spread * 0.8;
      cairo_curve_to(cr, rx + len * 0.4, cy - r, rx + len * 0.8, cy - tip_y, tip_x, cy - tip_y);
      cairo_curve_to(cr, tip_x + len * 0.04, cy - tip_y * 0.4, tip_x + len * 0.04, cy + tip_y * 0.4, tip_x,
                     cy + tip_y);
      cairo_curve_to(cr, rx + len * 0.8, cy + tip_y, rx + len * 0.4, cy + r, rx - 12, cy + r);
      break;
    case Tail::Rounded:
      tip_y = spread * 0.8;
      cairo_curve_to(cr, rx + len * 0.3, cy - r * 1.2, rx + len * 0.6, cy - tip_y, rx + len * 0.85,
                     cy - tip_y * 0.7);
      cairo_curve_to(cr, rx + len * 1.08, cy - tip_y * 0.35, rx + len * 1.08, cy + tip_y * 0.35,
                     rx + len * 0.85, cy + tip_y * 0.7);
      cairo_curve_to(cr, rx + len * 0.6, cy + tip_y, rx + len * 0.3, cy + r * 1.2, rx - 12, cy + r);
      break;
    case Tail::Pointed:
      break;
  }
  cairo_close_path(cr);
  set(cr, colour, 0.92);
  cairo_fill_preserve(cr);
  cairo_path_t* shape = cairo_copy_path(cr);
  set(cr, mix(colour, {0, 0, 0}, 0.35), 0.6);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_append_path(cr, shape);
  cairo_path_destroy(shape);
  cairo_clip(cr);
  // Rays fan out from the root.
  set(cr, ray_colour, 0.45);
  cairo_set_line_width(cr, 1.8);
  for (int i = -6; i <= 6; ++i) {
    const double a = i / 6.0;
    // On forked and crescent tails the ray ends follow the rear edge, from the notch for the
    // middle ray to the tips for the outer ones. With a root at 1000 and a length of 260, the
    // crescent's notch is at 1078 and its tips at 1260. Other tails have nearly level rear edges,
    // so their rays end close to one line.
    const double ex = b.tail == Tail::Forked || b.tail == Tail::Lunate
                          ? notch_x + (tip_x - notch_x) * std::pow(std::abs(a), 0.8) - 10
                          : rx + len * (b.tail == Tail::Rounded ? 0.98 - 0.15 * a * a : 0.95);
    cairo_move_to(cr, rx, cy + a * r * 0.8);
    // The rays run 40 units past their computed ends, and the clip trims them to the tail's edge.
    cairo_line_to(cr, ex + 40, cy + a * (b.tail == Tail::Lunate ? spread : tip_y) * 1.05);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Adds pairs of small triangles along the back and belly in front of the tail, then fills them
// together. With no finlets the path stays empty and nothing is drawn.
void finlets(cairo_t* cr, const Outline& o, const Body& b, Rgb colour) {
  for (int i = 0; i < b.finlets; ++i) {
    // Seven finlets run from t = 0.68 to about 0.94, stopping short of the tail root.
    const double t = 0.68 + 0.3 * i / std::max(1, b.finlets);
    // They shrink towards the tail: at a depth of 280 the first measures 33.6 units and the
    // seventh about 25.
    const double s = o.depth() * 0.12 * (1 - 0.3 * i / b.finlets);
    for (double up : {-1.0, 1.0}) {
      const double y = up < 0 ? o.top(t) : o.bottom(t);
      cairo_move_to(cr, o.x(t) - s * 0.6, y - up * 3);
      cairo_line_to(cr, o.x(t) + s * 0.9, y + up * s);
      cairo_line_to(cr, o.x(t) + s * 0.5, y - up * 3);
      cairo_close_path(cr);
    }
  }
  set(cr, colour);
  cairo_fill(cr);
}

// Points inside the body, for spots and blotches.
bool inside(const Outline& o, double x, double y, double shrink = 0.9) {
  const double t = x / kLen;
  // The snout and tail root are left out, where marks would crowd the narrow ends.
  if (t < 0.04 || t > 0.97) return false;
  const double mid = (o.top(t) + o.bottom(t)) / 2;
  return y > mid + (o.top(t) - mid) * shrink && y < mid + (o.bottom(t) - mid) * shrink;
}

// Counts on draw_fish having clipped to the body, as many shapes here deliberately overshoot the
// outline. A k.marks of 0 selects a default count for the pattern.
void markings(cairo_t* cr, Rng& rng, const Outline& o, const FishLook& k) {
  const double d = o.depth();
  const Rgb c = k.mark_colour;
  switch (k.mark) {
    case FishMark::None:
      break;
    case FishMark::Bars: {
      const int n = k.marks ? k.marks : 6;
      for (int i = 0; i < n; ++i) {
        // Bars sit at the middle of equal slots: six give t from 0.225 to 0.875, each about 57
        // units wide. Width shrinks as the count grows, so the gaps stay in proportion.
        const double t = 0.16 + 0.78 * (i + 0.5) / n, wdt = 0.34 * kLen / n;
        set(cr, c, 0.62);
        // The 20 units beyond both edges make the bar reach the outline even where the back or
        // belly curves within its width.
        cairo_move_to(cr, o.x(t) - wdt / 2, o.top(t) - 20);
        cairo_curve_to(cr, o.x(t) - wdt / 2 + wdt * 0.2, 0, o.x(t) - wdt / 2 - wdt * 0.1, 0, o.x(t) - wdt / 2,
                       o.bottom(t) + 20);
        cairo_line_to(cr, o.x(t) + wdt / 2, o.bottom(t) + 20);
        cairo_curve_to(cr, o.x(t) + wdt / 2 - wdt * 0.1, 0, o.x(t) + wdt / 2 + wdt * 0.2, 0, o.x(t) + wdt / 2,
                       o.top(t) - 20);
        cairo_fill(cr);
      }
      break;
    }
    case FishMark::Stripes: {
      const int n = k.marks ? k.marks : 4;
      for (int i = 0; i < n; ++i) {
        // The single stripe is a separate case, since n - 1 would divide by zero. Four stripes
        // give shares of 0.2, 0.4, 0.6 and 0.8.
        const double share = n == 1 ? 0.5 : 0.2 + 0.6 * i / (n - 1);  // 0 top .. 1 bottom
        set(cr, c, n == 1 ? 0.9 : 0.6);
        cairo_set_line_width(cr, n == 1 ? d * 0.12 : d * 0.06);
        for (int s = 0; s <= 60; ++s) {
          const double t = 0.08 + 0.9 * s / 60.0;
          // Measured between the local edges, so stripes narrow together with the body. The
          // further factor of 0.8 puts four stripes at 16%, 32%, 48% and 64% of the way down,
          // leaving the lowest part of the belly clear.
          const double y = o.top(t) + (o.bottom(t) - o.top(t)) * (n == 1 ? 0.48 : share * 0.8);
          if (s == 0)
            cairo_move_to(cr, o.x(t), y);
          else
            cairo_line_to(cr, o.x(t), y);
        }
        cairo_stroke(cr);
      }
      break;
    }
    case FishMark::Spots:
    case FishMark::BackSpots: {
      const int n = k.marks ? k.marks : 24;
      // Tied to the depth on slim fish but capped at 20 units, so that deep-bodied fish do not get
      // huge spots.
      const double r_max = std::min(d * 0.06, kLen * 0.02);
      // Random points are drawn from a box larger than the fish and thrown away if they miss. The
      // limit on tries ends the loop on very thin bodies, at the price of fewer spots than asked
      // for.
      for (int i = 0, tries = 0; i < n && tries < n * 40; ++tries) {
        const double x = rng.range(0.05, 0.95) * kLen, y = rng.range(-d, d);
        if (!inside(o, x, y, 0.88)) continue;
        // y grows downwards, so a point greater than the midline lies on the belly half.
        if (k.mark == FishMark::BackSpots && y > (o.top(x / kLen) + o.bottom(x / kLen)) / 2) continue;
        set(cr, c, 0.85);
        cairo_arc(cr, x, y, r_max * rng.range(0.45, 1.0), 0, 2 * M_PI);
        cairo_fill(cr);
        ++i;
      }
      break;
    }
    case FishMark::Mottled:
    case FishMark::Saddles: {
      const int n = k.marks ? k.marks : 10;
      for (int i = 0; i < n; ++i) {
        // Saddles are spaced evenly along the back, while mottling is scattered at random.
        const double t = k.mark == FishMark::Saddles ? 0.15 + 0.8 * (i + 0.5) / n : rng.range(0.1, 0.95);
        const double x = o.x(t);
        const double y = k.mark == FishMark::Saddles
                             ? o.top(t) + d * 0.12
                             : rng.range(o.top(t), o.top(t) + (o.bottom(t) - o.top(t)) * 0.85);
        const double r = d * rng.range(0.08, 0.16);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The blotch is drawn as a unit circle and stretched by the scale, so the gradient
        // stretches with it and still fades out exactly at the rim. The save and restore around it
        // keep the scale from piling up over the blotches.
        cairo_scale(cr, r * rng.range(0.8, 1.4),
                    r * (k.mark == FishMark::Saddles ? 1.6 : rng.range(0.6, 1.1)));
        radial(cr, 0, 0, 0, 1, {{0, c, 0.75}, {0.7, c, 0.55}, {1, c, 0}});
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
      }
      break;
    }
    case FishMark::Wavy: {
      const int n = k.marks ? k.marks : 12;
      set(cr, c, 0.8);
      cairo_set_line_width(cr, d * 0.035);
      for (int i = 0; i < n; ++i) {
        const double t = 0.22 + 0.7 * i / n;
        cairo_move_to(cr, o.x(t), o.top(t) - 10);
        const double mid = (o.top(t) + o.bottom(t)) / 2;
        for (int s = 1; s <= 5; ++s) {
          const double y = o.top(t) + (mid - o.top(t)) * s / 5.0;
          // Alternate steps swing 12 units either way while the whole line drifts 10 units
          // tailward per step, giving offsets of 22, 8, 42, 28 and 62. The lines stop at the
          // midline, so the belly stays plain.
          cairo_line_to(cr, o.x(t) + (s % 2 ? 1 : -1) * kLen * 0.012 + s * kLen * 0.01, y);
        }
        cairo_stroke(cr);
      }
      break;
    }
    case FishMark::Reticulate: {
      // Many overlapping rings make up the net, so a given count is multiplied by four.
      const int n = k.marks ? k.marks * 4 : 80;
      set(cr, c, 0.7);
      cairo_set_line_width(cr, d * 0.022);
      for (int i = 0, tries = 0; i < n && tries < n * 30; ++tries) {
        const double x = rng.range(0.05, 0.98) * kLen, y = rng.range(-d, d);
        if (!inside(o, x, y, 1.0)) continue;
        const double r = std::min(d * 0.12, kLen * 0.03) * rng.range(0.6, 1.2);
        ellipse(cr, x, y, r * 1.2, r, rng.range(0, M_PI));
        cairo_stroke(cr);
        ++i;
      }
      break;
    }
    case FishMark::Oblique: {
      const int n = k.marks ? k.marks : 4;
      set(cr, c, 0.75);
      for (int i = 0; i < n; ++i) {
        // Four bands start at x = 50, 275, 500 and 725 and are 87.5 units wide. They are cut from
        // the full height -d to d and lean tailward by 1.2 depths on the way down.
        const double x0 = kLen * (0.05 + 0.9 * i / n), wdt = kLen * 0.35 / n;
        cairo_move_to(cr, x0, -d);
        cairo_line_to(cr, x0 + wdt, -d);
        cairo_line_to(cr, x0 + wdt + d * 1.2, d);
        cairo_line_to(cr, x0 + d * 1.2, d);
        cairo_close_path(cr);
        cairo_fill(cr);
      }
      break;
    }
  }
}

// Scale rows: faint overlapping arcs over the flank.
void scales(cairo_t* cr, const Outline& o, Rgb back) {
  // A minimum of 16 units keeps slim fish from being covered in scales too small to see.
  const double s = std::max(kLen * 0.016, o.depth() * 0.06);
  set(cr, mix(back, {0, 0, 0}, 0.5), 0.12);
  cairo_set_line_width(cr, 1.6);
  // Rows are 0.8 of a scale apart, and the start in x shifts by 0.6 of that, about half a scale,
  // so neighbouring rows interlock. Adding 1000 * s before fmod keeps its argument positive, as
  // fmod would otherwise return negative offsets for rows above the midline. The first quarter of
  // the body, the head, stays bare.
  for (double y = -o.depth(); y < o.depth(); y += s * 0.8)
    for (double x = kLen * 0.25 + std::fmod(y * 0.6 + 1000 * s, s); x < kLen; x += s) {
      // A half circle open towards the head. It is stroked at once, because cairo_arc would
      // otherwise join it to the previous arc with a line.
      cairo_arc(cr, x, y, s * 0.6, -M_PI / 2, M_PI / 2);
      cairo_stroke(cr);
    }
}

// Draws one of two fins: a large fan of rays for fans or wings, or else a small leaf-shaped fin
// turned slightly downwards. Both start just behind the gill cover, a little below the middle of
// the flank, and lie over the finished body.
void pectoral(cairo_t* cr, const Outline& o, const Body& b, const FishLook& k) {
  if (b.no_pectoral) return;
  const double t = b.gill_t + 0.03, bx = o.x(t);
  const double by = o.top(t) + (o.bottom(t) - o.top(t)) * 0.58;
  if (b.fans || b.wings) {  // fan of long rays
    const double len = kLen * (b.fans ? 0.62 : 0.38);
    const int rays = b.fans ? 14 : 12;
    cairo_new_path(cr);
    cairo_move_to(cr, bx, by);
    for (int i = 0; i <= rays; ++i) {
      // Angles run from -0.5 to 1.1 radians. With y downwards, the fan opens a little above level
      // and well below it.
      const double a = -0.5 + 1.6 * i / rays;
      // The sine varies the ray length between 60% and 100%, giving a ragged edge. The ray loop
      // below repeats the same formulas, and the two must stay equal for rays to end at the fan's
      // corners.
      cairo_line_to(cr, bx + std::cos(a) * len * (0.8 + 0.2 * std::sin(i * 1.7)),
                    by + std::sin(a) * len * 0.7);
    }
    cairo_close_path(cr);
    set(cr, b.wings ? mix(k.fin, {1, 1, 1}, 0.1) : mix(k.fin, k.back, 0.25), b.fans ? 0.7 : 0.9);
    cairo_fill_preserve(cr);
    if (b.wings && k.has_accent) {
      set(cr, k.accent, 0.9);
      cairo_set_line_width(cr, 10);
      cairo_stroke(cr);
    } else {
      // The fill kept its path, which the first ray's stroke would otherwise draw as well.
      cairo_new_path(cr);
    }
    cairo_set_line_width(cr, b.fans ? 6 : 3);
    for (int i = 0; i <= rays; ++i) {
      const double a = -0.5 + 1.6 * i / rays;
      const double l = len * (0.8 + 0.2 * std::sin(i * 1.7));
      if (b.fans) {  // banded spines
        for (int seg = 0; seg < 6; ++seg) {
          set(cr, seg % 2 ? k.back : Rgb{0.98, 0.96, 0.94}, 0.95);
          cairo_move_to(cr, bx + std::cos(a) * l * seg / 6, by + std::sin(a) * l * 0.7 * seg / 6);
          cairo_line_to(cr, bx + std::cos(a) * l * (seg + 1) / 6, by + std::sin(a) * l * 0.7 * (seg + 1) / 6);
          cairo_stroke(cr);
        }
      } else {
        set(cr, mix(k.fin, {0, 0, 0}, 0.4), 0.6);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + std::cos(a) * l, by + std::sin(a) * l * 0.7);
        cairo_stroke(cr);
      }
    }
    return;
  }
  // The width follows the body depth on slim fish and the fin's own length on others. A length of
  // 130 allows 58.5, but a body 150 deep limits it to 42.
  const double len = kLen * b.pectoral, wid = std::min(o.depth() * 0.28, len * 0.45);
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  // A positive angle turns from x towards y, which points down here, so the fin's tip droops by
  // about 20 degrees.
  cairo_rotate(cr, 0.35);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -wid * 0.3);
  cairo_curve_to(cr, len * 0.4, -wid * 0.6, len * 0.9, -wid * 0.2, len, 0);
  cairo_curve_to(cr, len * 0.8, wid * 0.3, len * 0.3, wid * 0.5, 0, wid * 0.3);
  cairo_close_path(cr);
  set(cr, k.fin, 0.75);
  cairo_fill_preserve(cr);
  set(cr, mix(k.fin, {0, 0, 0}, 0.4), 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 1; i < 6; ++i) {
    cairo_move_to(cr, 0, -wid * 0.3 + wid * 0.6 * i / 6);
    cairo_line_to(cr, len * (0.95 - 0.04 * std::abs(i - 2)), -wid * 0.2 + wid * 0.4 * i / 6);
  }
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void pelvic(cairo_t* cr, const Outline& o, const Body& b, Rgb fin) {
  if (b.no_pelvic) return;
  // The base starts 6 units above the belly line so that the fin joins the body without a gap.
  const double t = b.pelvic_t, x = o.x(t), y = o.bottom(t) - 6;
  const double len = kLen * b.pelvic;
  cairo_new_path(cr);
  cairo_move_to(cr, x - len * 0.15, y);
  cairo_line_to(cr, x + len * 0.7, y + len * 0.75);
  cairo_line_to(cr, x + len * 0.55, y);
  cairo_close_path(cr);
  set(cr, fin, 0.85);
  cairo_fill(cr);
}

// Draws the details over the finished body, from the beak back to the gill cover, and the eye
// last. Sizes that depend on depth have minimum values so they remain visible on very thin fish.
void head(cairo_t* cr, const Outline& o, const Body& b, const FishLook& k) {
  const double d = o.depth();
  // Taken from the middle of the snout end, not from y = 0, so the mouth follows an uneven split
  // of depth or a hump.
  const double mouth_y = (o.top(0) + o.bottom(0)) / 2 + d * 0.03;
  const Rgb dark = mix(k.back, {0, 0, 0}, 0.55);
  // Bills and beaks.
  if (b.bill > 0) {
    set(cr, mix(k.back, {0, 0, 0}, 0.25));
    // The flat sword is much thicker at its base: 0.32 of 220 gives 70 units, against 20 for a
    // round bill on a body 200 deep.
    const double base = d * (b.plan_flat_sword ? 0.32 : 0.1);
    cairo_move_to(cr, 30, mouth_y - base * 0.7);
    // Negative x lies ahead of the snout. The root at x = 30 overlaps the head so that the bill
    // does not look detached.
    cairo_curve_to(cr, -b.bill * kLen * 0.5, mouth_y - base * (b.plan_flat_sword ? 0.45 : 0.2),
                   -b.bill * kLen * 0.9, mouth_y, -b.bill * kLen, mouth_y + d * 0.02);
    cairo_curve_to(cr, -b.bill * kLen * 0.9, mouth_y + d * 0.03, -b.bill * kLen * 0.5, mouth_y + base * 0.3,
                   30, mouth_y + base * 0.35);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  if (b.beak_both > 0 || b.beak_low > 0) {
    set(cr, mix(k.back, {0, 0, 0}, 0.2));
    const double lo = (b.beak_low > 0 ? b.beak_low : b.beak_both) * kLen;
    cairo_move_to(cr, 10, mouth_y);
    cairo_line_to(cr, -lo, mouth_y + d * 0.06);
    cairo_line_to(cr, 10, mouth_y + d * 0.16);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (b.beak_both > 0) {
      cairo_move_to(cr, 10, mouth_y - d * 0.16);
      // The upper jaw ends at 92% of the lower one's length: 258 units against 280 for the
      // needlefish plan.
      cairo_line_to(cr, -lo * 0.92, mouth_y + d * 0.03);
      cairo_line_to(cr, 10, mouth_y);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    if (b.beak_low > 0 && k.has_accent) {  // the halfbeak's red tip
      set(cr, k.accent);
      // Covers the last 30% of the lower beak. The fill closes the triangle by itself.
      cairo_move_to(cr, -lo * 0.7, mouth_y + d * 0.05);
      cairo_line_to(cr, -lo, mouth_y + d * 0.06);
      cairo_line_to(cr, -lo * 0.7, mouth_y + d * 0.12);
      cairo_fill(cr);
    }
  }
  // Mouth line.
  set(cr, dark, 0.85);
  cairo_set_line_width(cr, std::max(3.0, d * 0.025));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 2, mouth_y);
  cairo_curve_to(cr, b.mouth * kLen * 0.4, mouth_y + d * 0.02, b.mouth * kLen * 0.8, mouth_y + d * 0.05,
                 b.mouth * kLen, mouth_y + d * 0.07);
  cairo_stroke(cr);
  if (b.teeth) {
    set(cr, {0.98, 0.98, 0.95});
    for (int i = 0; i < 4; ++i) {
      const double x = b.mouth * kLen * (0.15 + 0.2 * i);
      cairo_move_to(cr, x, mouth_y + d * 0.01 * i);
      // Teeth hang at least 8 units. A body 80 deep would give 5.6, too small to show.
      cairo_line_to(cr, x + 6, mouth_y + d * 0.01 * i + std::max(8.0, d * 0.07));
      cairo_line_to(cr, x + 12, mouth_y + d * 0.01 * i);
      cairo_fill(cr);
    }
  }
  // Barbels.
  set(cr, mix(k.belly, k.back, 0.4));
  cairo_set_line_width(cr, std::max(3.0, d * 0.025));
  for (int i = 0; i < b.barbels; ++i) {
    const double x = b.mouth * kLen * 0.6 + i * 10, y = o.bottom(0.05 + 0.02 * i);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 5, y + d * 0.15, x + 30, y + d * 0.22, x + 50 + i * 15, y + d * 0.25);
    cairo_stroke(cr);
  }
  // Gill cover.
  if (b.gill_t > 0) {
    const double t = b.gill_t, x = o.x(t);
    set(cr, dark, 0.5);
    cairo_set_line_width(cr, std::max(3.0, d * 0.02));
    cairo_move_to(cr, x - kLen * 0.02, o.top(t) + (o.bottom(t) - o.top(t)) * 0.12);
    cairo_curve_to(cr, x + kLen * 0.03, o.top(t) + (o.bottom(t) - o.top(t)) * 0.45, x + kLen * 0.015,
                   o.top(t) + (o.bottom(t) - o.top(t)) * 0.7, x - kLen * 0.04,
                   o.bottom(t) - (o.bottom(t) - o.top(t)) * 0.08);
    cairo_stroke(cr);
  }
  // Eyes: one, or two on the upper side of a flatfish.
  const int eyes = b.plan_flatfish ? 2 : 1;
  for (int e = 0; e < eyes; ++e) {
    const double t = b.eye_t + e * 0.05;
    // The cap at a share of the local head height keeps the eye inside thin heads. The eel plan
    // asks for 12 units, but its head is about 46 deep at the eye, so the radius becomes about 9.
    const double ex = o.x(t), r = std::min(b.eye * kLen, (o.bottom(t) - o.top(t)) * (eyes == 2 ? 0.14 : 0.2));
    // The second eye of a flatfish sits a little further back and lower, at 30% of the height
    // instead of 18%.
    const double ey = eyes == 2 ? o.top(t) + (o.bottom(t) - o.top(t)) * (0.18 + 0.12 * e)
                                : o.top(t) + (o.bottom(t) - o.top(t)) * 0.33;
    set(cr, dark);
    // Ring, iris, pupil and highlight are painted in this order, as each covers part of the one
    // before.
    cairo_arc(cr, ex, ey, r * 1.15, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, k.gold_eye ? Rgb{0.95, 0.78, 0.2} : mix(k.belly, {0.9, 0.85, 0.6}, 0.3));
    cairo_arc(cr, ex, ey, r, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, {0.03, 0.03, 0.05});
    cairo_arc(cr, ex - r * 0.08, ey, r * 0.62, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, {1, 1, 1}, 0.95);
    cairo_arc(cr, ex - r * 0.3, ey - r * 0.3, r * 0.22, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// Paints from back to front: fins and tail, then the body over their roots, then the markings
// clipped to it, the outline, and finally the near fins and head. Moving a step changes what hides
// what.
void draw_fish(cairo_t* cr, Rng& rng, const FishLook& k) {
  Body b = body_of(k.plan);
  b.plan_flatfish = k.plan == FishPlan::Flatfish;
  b.plan_flat_sword = k.plan == FishPlan::Swordfish;
  const Outline o{b};
  const Rgb ray = mix(k.fin, {0, 0, 0}, 0.45);
  // An accent colour means different things by plan: here it tints a jack's tail, below it tints a
  // tuna's finlets.
  const Rgb tail_colour = k.plan == FishPlan::Jack && k.has_accent ? k.accent : k.fin;
  // Fins behind the body.
  const bool banded = k.plan == FishPlan::Lionfish;
  for (const Fin& f : b.dorsal)
    fin_along(cr, o, f, -1, banded ? mix(k.fin, k.back, 0.25) : k.fin, ray, banded && f.spiny, k.back,
              {0.98, 0.96, 0.94});
  for (const Fin& f : b.anal) fin_along(cr, o, f, 1, k.fin, ray);
  caudal(cr, o, b, tail_colour, ray);
  finlets(cr, o, b, k.has_accent && k.plan == FishPlan::Tuna ? k.accent : k.fin);
  // The body with countershading: dark back, pale belly.
  body_path(cr, o);
  const double top = o.top(b.max_at), bottom = o.bottom(b.max_at);
  // The gradient spans the deepest section, so shallower parts show just its middle colours. A
  // flatfish is seen from above, so its stops are pushed to 0.9 and 1.0 and the pale belly hardly
  // shows.
  linear(cr, 0, top, 0, bottom,
         {{0, mix(k.back, {0, 0, 0}, 0.2)},
          {0.3, k.back},
          {b.plan_flatfish ? 0.9 : 0.55, mix(k.back, k.belly, 0.55)},
          {b.plan_flatfish ? 1.0 : 0.72, k.belly},
          {1, mix(k.belly, {0.6, 0.6, 0.6}, 0.15)}});
  // The path must survive the fill, as the clip takes it over for the markings.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  markings(cr, rng, o, k);
  if (k.plan != FishPlan::Eel && k.plan != FishPlan::Moray && k.plan != FishPlan::Hairtail)
    scales(cr, o, k.back);
  // A soft sheen along the upper flank.
  linear(cr, 0, top, 0, bottom, {{0, {1, 1, 1}, 0}, {0.3, {1, 1, 1}, 0.18}, {0.45, {1, 1, 1}, 0}});
  // Covers the whole clip area, and being clear outside its middle stops it brightens a band of
  // the upper flank.
  cairo_paint(cr);
  if (b.keel) {  // the lateral keel before the tail
    set(cr, mix(k.back, {0, 0, 0}, 0.3), 0.8);
    // Starts at t = 0.86 and runs to the tail root, 12 units high. The clip trims it where the
    // body is thinner.
    cairo_rectangle(cr, o.x(0.86), (o.top(0.9) + o.bottom(0.9)) / 2 - 6, kLen * 0.14, 12);
    cairo_fill(cr);
  }
  if (b.eye_spot) {
    const double t = 0.45, y = (o.top(t) + o.bottom(t)) / 2;
    set(cr, mix(k.belly, {1, 1, 1}, 0.4));
    cairo_arc(cr, o.x(t), y, o.depth() * 0.12, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, k.accent);
    cairo_arc(cr, o.x(t), y, o.depth() * 0.09, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The clip used up the first outline, so it is built again. It is stroked after the restore,
  // since the clip would cut off the outer half of the line.
  body_path(cr, o);
  set(cr, mix(k.back, {0, 0, 0}, 0.5), 0.8);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  if (b.spines) {  // porcupinefish spines all over
    set(cr, mix(k.back, {0, 0, 0}, 0.35));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 60; ++i) {
      // Even steps along the body with a random height at each one spread the 60 spines without
      // bare stretches.
      const double t = 0.08 + 0.8 * i / 60.0;
      const double y = rng.range(o.top(t), o.bottom(t));
      // Points away from the middle of the body at t = 0.4, so spines on the back rise, those on
      // the belly hang and those near the snout lean forward. They lie outside the clip and can
      // stick out past the outline.
      const double a = std::atan2(y - (o.top(0.4) + o.bottom(0.4)) / 2, o.x(t) - o.x(0.4));
      cairo_move_to(cr, o.x(t), y);
      cairo_line_to(cr, o.x(t) + std::cos(a) * 30, y + std::sin(a) * 30);
    }
    cairo_stroke(cr);
  }
  pelvic(cr, o, b, k.fin);
  pectoral(cr, o, b, k);
  head(cr, o, b, k);
}

// A stingray from above: a wide disc, eyes and spiracles, a long whip tail with its spine.
void draw_ray(cairo_t* cr, Rng& rng, const FishLook& k) {
  // With r = 420 the disc spans roughly x = -21 to 756, and the tail reaches 1470.
  const double r = kLen * 0.42;
  cairo_new_path(cr);
  cairo_move_to(cr, -r * 0.05, 0);  // snout on the left, tail to the right
  cairo_curve_to(cr, r * 0.2, -r * 0.55, r * 0.7, -r * 1.05, r * 1.05, -r * 0.95);
  cairo_curve_to(cr, r * 1.35, -r * 0.6, r * 1.6, -r * 0.2, r * 1.8, 0);
  cairo_curve_to(cr, r * 1.6, r * 0.2, r * 1.35, r * 0.6, r * 1.05, r * 0.95);
  cairo_curve_to(cr, r * 0.7, r * 1.05, r * 0.2, r * 0.55, -r * 0.05, 0);
  cairo_close_path(cr);
  // Tail first, under the disc.
  set(cr, mix(k.back, {0, 0, 0}, 0.2));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 22);
  // Starts at 1.7 r, inside the disc's rear point at 1.8 r, so the disc painted later covers the
  // joint.
  cairo_move_to(cr, r * 1.7, 0);
  cairo_curve_to(cr, r * 2.2, r * 0.05, r * 2.6, -r * 0.1, r * 3.1, -r * 0.05);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 8);
  // The thin end begins before the thick part stops at 3.1 r, so the two strokes overlap without a
  // break.
  cairo_move_to(cr, r * 3.0, -r * 0.06);
  cairo_line_to(cr, r * 3.5, -r * 0.02);
  cairo_stroke(cr);
  set(cr, {0.9, 0.88, 0.8});
  cairo_move_to(cr, r * 2.1, -6);
  cairo_line_to(cr, r * 2.45, -r * 0.09);
  cairo_line_to(cr, r * 2.12, 6);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -r * 0.05, 0);
  cairo_curve_to(cr, r * 0.2, -r * 0.55, r * 0.7, -r * 1.05, r * 1.05, -r * 0.95);
  cairo_curve_to(cr, r * 1.35, -r * 0.6, r * 1.6, -r * 0.2, r * 1.8, 0);
  cairo_curve_to(cr, r * 1.6, r * 0.2, r * 1.35, r * 0.6, r * 1.05, r * 0.95);
  cairo_curve_to(cr, r * 0.7, r * 1.05, r * 0.2, r * 0.55, -r * 0.05, 0);
  cairo_close_path(cr);
  radial(cr, r * 0.8, 0, r * 0.1, r * 1.2,
         {{0, mix(k.back, {1, 1, 1}, 0.12)}, {0.7, k.back}, {1, mix(k.back, k.accent, 0.5)}});
  cairo_fill_preserve(cr);
  set(cr, mix(k.back, {0, 0, 0}, 0.5), 0.8);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Faint spine ridge, eyes and spiracles.
  set(cr, mix(k.back, {0, 0, 0}, 0.3), 0.5);
  cairo_set_line_width(cr, 10);
  cairo_move_to(cr, r * 0.5, 0);
  cairo_line_to(cr, r * 1.75, 0);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    set(cr, {0.1, 0.08, 0.06});
    cairo_arc(cr, r * 0.38, side * r * 0.13, r * 0.045, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, {1, 1, 1}, 0.9);
    // The highlight is shifted up for both eyes, not mirrored, so the light seems to come from one
    // side.
    cairo_arc(cr, r * 0.37, side * r * 0.13 - r * 0.015, r * 0.014, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, mix(k.back, {0, 0, 0}, 0.4));
    ellipse(cr, r * 0.5, side * r * 0.15, r * 0.04, r * 0.02);
    cairo_fill(cr);
  }
  for (int i = 0; i < 26; ++i) {  // pale freckles
    set(cr, mix(k.back, {1, 1, 1}, 0.35), 0.4);
    cairo_arc(cr, r * rng.range(0.3, 1.5), r * rng.range(-0.6, 0.6), rng.range(4, 10), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

}  // namespace

// Chooses the look once, before drawing starts, so the callback works with fixed colours and plan.
// The callback draws in its own units, and draw_fitted brings the result into the given box.
void fish_in_box(cairo_t* target, Rng& rng, const std::string& name, double bx, double by, double bw,
                 double bh) {
  const FishLook look = fish_look(name, rng);
  draw_fitted(target, bx, by, bw, bh, [&](cairo_t* cr) {
    if (look.plan == FishPlan::Ray)
      draw_ray(cr, rng, look);
    else
      draw_fish(cr, rng, look);
  });
}

// The box loses the margin on both sides, so a canvas 100 pixels wide leaves 92 for the fish.
void paint_fish(Canvas& c, Rng& rng, const PictureRequest& req) {
  fish_in_box(c.cr, rng, leaf_of(req.path), kMarginPx, kMarginPx, c.width - 2 * kMarginPx,
              c.height - 2 * kMarginPx);
}

}  // namespace assetgen
