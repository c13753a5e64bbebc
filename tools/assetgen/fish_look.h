// What a fish picture shows: the body plan of the species' family (shape, fins, tail and
// extras such as finlets, a bill or barbels) and the species' own colours and markings.
#pragma once

#include <string>

#include "paint.h"

namespace assetgen {

// Body plans by family; each sets the proportions, fins and extras in paint_fish.cpp.
enum class FishPlan {
  Perch,        // seabasses, croakers, grunts, seaperches: spiny then soft dorsal
  Bream,        // seabreams, porgies, sweetlips, knifejaws: deep, arched back
  Grouper,      // big head and mouth, spiny dorsal, rounded tail
  Rockfish,     // spiny big head, tall spiny dorsal, mottled
  Lionfish,     // fan pectorals and tall separate spines
  Tuna,         // tunas, bonitos and mackerels: spindle, finlets, crescent tail
  Jack,         // yellowtails, amberjacks, trevallies: spindle, forked tail, keel
  Herring,      // sardines, anchovies, shads, whiting: small, silver, forked
  Mullet,       // blunt head, two dorsals far apart
  Barracuda,    // long pike shape with a big jaw
  Dolphinfish,  // blunt head, dorsal from head to tail
  Billfish,     // marlin: bill, tall pointed dorsal, crescent tail
  Sailfish,     // bill and a sail for a dorsal
  Swordfish,    // flat sword, crescent dorsal, no pelvic fins
  Wrasse,       // long oval, one long dorsal, rounded tail
  Hump,         // humphead and sheepshead wrasses: a hump on the forehead
  Filefish,     // diamond, one tall spine, small mouth
  Dory,         // very deep and thin, long dorsal spines, eye spot
  Pomfret,      // diamond, no pelvic fins, forked tail
  Disc,         // stripey, spinefoot: round compressed body
  Bigeye,       // alfonsinos and bigeyes: huge eye, red
  Cod,          // three dorsals, chin barbel
  Goatfish,     // two chin barbels, forked tail
  Tilefish,     // square forehead, long low dorsal
  Greenling,    // long body, long notched dorsal
  Gurnard,      // armoured head, wing pectorals
  Flathead,     // flat wide head, long low body
  Goby,         // small, big head, two dorsals, rounded tail
  Lizardfish,   // round long body, wide mouth
  Needlefish,   // long beak of both jaws
  Halfbeak,     // long lower jaw
  Saury,        // slender with finlets and a short beak
  Hairtail,     // silver ribbon without a tail fin
  Eel,          // conger: long, fins round the tail
  Moray,        // thick eel, no pectoral fins, patterned
  Flatfish,     // flounders and halibuts: seen from above, both eyes up
  Puffer,       // round body, small fins far back, beak
  Porcupine,    // puffer covered in spines
  Ray,          // stingray from above with a whip tail
};

enum class FishMark {
  None,
  Bars,        // vertical bands
  Stripes,     // lengthwise lines
  Spots,       // dots over the flank
  BackSpots,   // dots on the back only
  Mottled,     // blotches
  Wavy,        // wavy lines on the back (mackerels)
  Reticulate,  // a net of pale lines (morays)
  Oblique,     // slanting bands
  Saddles,     // dark blotches hanging from the back
};

struct FishLook {
  FishPlan plan = FishPlan::Perch;
  Rgb back{0.3, 0.35, 0.4}, belly{0.92, 0.92, 0.9}, fin{0.4, 0.42, 0.45};
  FishMark mark = FishMark::None;
  Rgb mark_colour{0.1, 0.1, 0.12};
  int marks = 0;        // how many bars, stripes or spots (0: the mark's own default)
  Rgb accent{0, 0, 0};  // a second colour: yellow stripe, tail tint, fin edge
  bool has_accent = false;
  bool gold_eye = false;
};

// The look of a species from the last part of its picture path ("red_seabream"). Unknown names
// get a plausible perch-like look coloured from the name.
FishLook fish_look(const std::string& name, Rng& rng);

// Draws the species whole, as large as fits, centred in the box (x, y, w, h) of `cr`; used by
// the fish pictures, the logo and the hooks made for one fish.
void fish_in_box(cairo_t* cr, Rng& rng, const std::string& name, double x, double y, double w, double h);

}  // namespace assetgen
