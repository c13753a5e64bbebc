// Announcer portraits: the people a player picks to stand by their catch notices. Each of the
// 137 is a character of its own: headwear, hair style and eyes come from the picture's number
// through a one-to-one scramble (no two share all three), and face shape, skin, hair colour,
// beard, mouth, clothes and backdrop from a seed of its path. No digits: the number is a name.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {

// person_for turns plain numbers into these values, so the order decides who looks like what, and
// the length of this list and the next two must equal kHats, kHairs and kEyes. Inserting a value
// changes existing portraits.
enum class Hat { None, Cap, Bucket, Beanie, Captain, Straw, Headband, Bandana };
enum class Hair { Bald, Short, Spiky, SidePart, Curly, Mohawk, Long, Bun, Ponytail };
enum class Eyes { Dots, Happy, Wink, Sunglasses, Glasses };
// None has to stay first: person_for casts 1 + pick(4) to reach the four real beards.
enum class Beard { None, Moustache, Full, Goatee, Stubble };
enum class Mouth { Smile, Grin, Laugh, Whistle, Smirk };
// This list and Mouth are chosen with pick(5), so the count there must grow with them.
enum class Clothes { Tee, Polo, LifeVest, Hoodie, Stripes };

constexpr int kHats = 8, kHairs = 9, kEyes = 5;
constexpr int kLooks = kHats * kHairs * kEyes;  // 360 distinct head looks
// 360 is 2 * 2 * 2 * 3 * 3 * 5 and 97 has none of these factors. If a list above changes length,
// check this again, or different numbers could end up with the same look.
constexpr int kScramble = 97;                   // coprime with kLooks, so the scramble is one-to-one

constexpr Rgb kInk{0.13, 0.1, 0.09};
// Default outline width in the units of the 128 by 128 drawing space, like the other lengths in
// the portrait; paint_announcer scales them to the real picture.
constexpr double kLine = 2.2;

// Everything that sets one portrait apart. person_for fills it before any painting starts and the
// painters only read it, so separate layers such as hair and brows, or head and shoulders, agree
// with each other.
struct Person {
  Hat hat;
  Hair hair;
  Eyes eyes;
  Beard beard;
  Mouth mouth;
  Clothes clothes;
  Rgb skin, hair_colour, hat_colour, cloth, backdrop;
  double rx, ry;  // head radii
  bool square_jaw, blush;
};

// The scrambled number is split like a number with mixed bases: hat from the remainder by 8, hair
// from the next 9, eyes from what is left. Number 1 gives look 0: no hat, bald, dots. Number 2
// gives look 97: 97 % 8 = 1 is a cap, 12 % 9 = 3 a side parting, 97 / 72 = 1 happy eyes. Number
// 361 would repeat the head look of number 1. The other features come from rng in sequence, so a
// draw added or removed midway changes the ones after it.
Person person_for(int number, Rng& rng) {
  const int look = ((number - 1) * kScramble) % kLooks;
  Person p{};
  p.hat = static_cast<Hat>(look % kHats);
  p.hair = static_cast<Hair>((look / kHats) % kHairs);
  p.eyes = static_cast<Eyes>(look / (kHats * kHairs));
  const Rgb skins[] = {{0.99, 0.87, 0.74}, {0.96, 0.8, 0.64}, {0.88, 0.68, 0.5},
                       {0.76, 0.55, 0.38}, {0.6, 0.41, 0.27}, {0.45, 0.3, 0.2}};
  // The argument of pick must match the length of the array above it; the same goes for the hair
  // colours and head shapes.
  p.skin = skins[rng.pick(6)];
  const Rgb hairs[] = {{0.1, 0.08, 0.07}, {0.3, 0.18, 0.1},   {0.55, 0.35, 0.18}, {0.85, 0.68, 0.35},
                       {0.75, 0.3, 0.12}, {0.72, 0.72, 0.74}, {0.95, 0.95, 0.95}, {0.2, 0.45, 0.75}};
  p.hair_colour = hairs[rng.pick(8)];
  p.hat_colour = hsv(rng.range(0, 360), rng.range(0.5, 0.85), rng.range(0.55, 0.95));
  p.cloth = hsv(rng.range(0, 360), rng.range(0.45, 0.8), rng.range(0.5, 0.9));
  // Depends on the number alone, not on rng. Steps of 137.508 degrees put neighbouring numbers far
  // apart in hue: 137.508 for number 1, 275.016 for number 2. From number 3 on the value handed to
  // hsv is above 360.
  p.backdrop = hsv(number * 137.508, 0.32, 0.95);
  const bool long_style = p.hair == Hair::Long || p.hair == Hair::Bun || p.hair == Hair::Ponytail;
  // The long styles never get a beard, and for them the short-circuit also skips the draws.
  // Otherwise one draw below 0.62 means none, and only above that is a second draw used to choose
  // the kind. The number of draws taken here therefore varies between portraits.
  p.beard = long_style || rng.next() < 0.62 ? Beard::None : static_cast<Beard>(1 + rng.pick(4));
  p.mouth = static_cast<Mouth>(rng.pick(5));
  p.clothes = static_cast<Clothes>(rng.pick(5));
  const double shapes[][2] = {{30, 31}, {27, 33}, {32, 29}, {25, 34}, {29, 32}};
  const int shape = rng.pick(5);
  p.rx = shapes[shape][0];
  p.ry = shapes[shape][1];
  p.square_jaw = rng.next() < 0.3;
  p.blush = rng.next() < 0.5;
  return p;
}

// Fills and outlines the path the caller has just built, and uses it up: a shape needed again, for
// a clip say, must be built again. It leaves kInk as the source and its own line width set, so a
// caller that goes on stroking sets both anew.
void fill_inked(cairo_t* cr, Rgb c, double line = kLine) {
  set(cr, c);
  cairo_fill_preserve(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

Rgb darker(Rgb c, double t = 0.3) { return mix(c, {0, 0, 0}, t); }
Rgb lighter(Rgb c, double t = 0.3) { return mix(c, {1, 1, 1}, t); }

// Centre of the head in the 128 by 128 space. Face, hair, hats and shoulders are placed relative
// to it and to the head radii, which is how the same hat or beard fits all five head shapes.
constexpr double kCx = 64, kCy = 60;

// Paints the rounded card with a light spot above the middle, then reuses the same outline as a
// clip, so the waves stop at its round corners.
void backdrop(cairo_t* cr, const Person& p, double w, double h) {
  rounded_rect(cr, 3, 3, w - 6, h - 6, w * 0.15);
  radial(cr, w * 0.5, h * 0.35, 4, w * 0.75, {{0, lighter(p.backdrop, 0.45)}, {1, p.backdrop}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // Two soft waves along the bottom.
  for (int k = 0; k < 2; ++k) {
    const double y = h * (0.8 + 0.1 * k);
    cairo_move_to(cr, 0, y);
    // Each step adds one bump 5 high and w / 8 wide, 16 units here. Both control points lie in the
    // last third of it, so the crest leans to the right. The step for i = 0 starts and ends at x =
    // 0 and stays left of the card, where the clip hides it.
    for (int i = 0; i <= 8; ++i)
      cairo_curve_to(cr, i * w / 8 - w / 24, y - 5, i * w / 8 - w / 48, y - 5, i * w / 8, y);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    set(cr, darker(p.backdrop, 0.08 + 0.07 * k), 0.7);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The neck goes first, so the garment covers its foot; the head, painted later by paint_announcer,
// covers its top. For ry = 31 the neck runs from y = 83 to 103 and the garment starts at 99.
void shoulders(cairo_t* cr, const Person& p, double w, double h) {
  // Neck.
  cairo_rectangle(cr, kCx - 9, kCy + p.ry - 8, 18, 20);
  fill_inked(cr, darker(p.skin, 0.12));
  cairo_move_to(cr, 10, h);
  cairo_curve_to(cr, 12, h - 26, 34, kCy + p.ry + 8, kCx, kCy + p.ry + 8);
  cairo_curve_to(cr, w - 34, kCy + p.ry + 8, w - 12, h - 26, w - 10, h);
  cairo_close_path(cr);
  // A life vest is orange for everybody and ignores the person's own cloth colour.
  const Rgb cloth = p.clothes == Clothes::LifeVest ? Rgb{0.98, 0.45, 0.1} : p.cloth;
  fill_inked(cr, cloth);
  cairo_save(cr);
  // The same outline again, because fill_inked used up the first one. Now it is the clip that
  // keeps collars, straps and stripes inside the garment until the restore at the end.
  cairo_move_to(cr, 10, h);
  cairo_curve_to(cr, 12, h - 26, 34, kCy + p.ry + 8, kCx, kCy + p.ry + 8);
  cairo_curve_to(cr, w - 34, kCy + p.ry + 8, w - 12, h - 26, w - 10, h);
  cairo_close_path(cr);
  cairo_clip(cr);
  const double top = kCy + p.ry + 8;
  switch (p.clothes) {
    case Clothes::Tee:
      // With y pointing down, 0 to M_PI is the lower half of the circle: a neckline showing skin.
      // The arc is left open, so the ink follows the curve and no line crosses the neck.
      cairo_arc(cr, kCx, top, 11, 0, M_PI);
      fill_inked(cr, darker(p.skin, 0.12));
      break;
    case Clothes::Polo:
      cairo_move_to(cr, kCx - 14, top - 1);
      cairo_line_to(cr, kCx, top + 12);
      cairo_line_to(cr, kCx + 14, top - 1);
      cairo_line_to(cr, kCx + 4, top + 16);
      cairo_line_to(cr, kCx - 4, top + 16);
      cairo_close_path(cr);
      fill_inked(cr, {0.97, 0.97, 0.95});
      break;
    case Clothes::LifeVest:
      for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, kCx + side * 16 - 4, top, 8, h - top);
        fill_inked(cr, {0.2, 0.22, 0.28}, 1.5);
      }
      // The belt comes after the straps, so it crosses over them.
      cairo_rectangle(cr, kCx - 20, h - 12, 40, 5);
      fill_inked(cr, {0.2, 0.22, 0.28}, 1.5);
      break;
    case Clothes::Hoodie:
      cairo_arc(cr, kCx, top - 2, 18, 0, M_PI);
      fill_inked(cr, darker(p.cloth, 0.2));
      set(cr, {0.95, 0.95, 0.95});
      cairo_set_line_width(cr, 2.5);
      cairo_move_to(cr, kCx - 6, top + 14);
      cairo_line_to(cr, kCx - 7, top + 26);
      cairo_move_to(cr, kCx + 6, top + 14);
      cairo_line_to(cr, kCx + 7, top + 26);
      cairo_stroke(cr);
      break;
    case Clothes::Stripes:
      set(cr, {0.97, 0.97, 0.97});
      // Bands 4 high every 9 units, from 6 below the collar to the bottom. The neckline is painted
      // after them, otherwise stripes would run over the skin.
      for (double y = top + 6; y < h; y += 9) {
        cairo_rectangle(cr, 0, y, w, 4);
        cairo_fill(cr);
      }
      cairo_arc(cr, kCx, top, 10, 0, M_PI);
      fill_inked(cr, darker(p.skin, 0.12));
      break;
  }
  cairo_restore(cr);
}

// Only builds the path and paints nothing. It is filled for the head itself and used as a clip for
// the headband, so both follow the same outline whichever jaw the person has.
void head_path(cairo_t* cr, const Person& p) {
  if (p.square_jaw) {
    rounded_rect(cr, kCx - p.rx, kCy - p.ry, 2 * p.rx, 2 * p.ry, p.rx * 0.7);
  } else {
    ellipse(cr, kCx, kCy, p.rx, p.ry);
  }
}

// Hair behind the head: long hair, the ponytail and the bun.
void hair_back(cairo_t* cr, const Person& p) {
  const Rgb c = p.hair_colour;
  if (p.hair == Hair::Long) {
    cairo_move_to(cr, kCx - p.rx - 5, kCy - 6);
    cairo_curve_to(cr, kCx - p.rx - 10, kCy + 30, kCx - p.rx - 6, kCy + p.ry + 14, kCx - p.rx + 8,
                   kCy + p.ry + 14);
    cairo_line_to(cr, kCx + p.rx - 8, kCy + p.ry + 14);
    cairo_curve_to(cr, kCx + p.rx + 6, kCy + p.ry + 14, kCx + p.rx + 10, kCy + 30, kCx + p.rx + 5, kCy - 6);
    cairo_close_path(cr);
    fill_inked(cr, c);
  } else if (p.hair == Hair::Ponytail) {
    cairo_move_to(cr, kCx + p.rx - 6, kCy - 14);
    cairo_curve_to(cr, kCx + p.rx + 22, kCy - 18, kCx + p.rx + 22, kCy + 18, kCx + p.rx + 10, kCy + 30);
    cairo_curve_to(cr, kCx + p.rx + 10, kCy + 12, kCx + p.rx + 4, kCy - 2, kCx + p.rx - 4, kCy - 4);
    cairo_close_path(cr);
    fill_inked(cr, c);
  } else if (p.hair == Hair::Bun && p.hat != Hat::Captain && p.hat != Hat::Straw && p.hat != Hat::Bucket) {
    // The centre lies 6 above the top of the head and the radius is 12, so the lower part sinks
    // behind the head and no gap shows.
    cairo_arc(cr, kCx, kCy - p.ry - 6, 12, 0, 2 * M_PI);
    fill_inked(cr, c);
  }
}

// The hair on the head, over the forehead.
void hair_front(cairo_t* cr, const Person& p) {
  const Rgb c = p.hair_colour;
  const double top = kCy - p.ry;
  switch (p.hair) {
    case Hair::Bald:
      set(cr, {1, 1, 1}, 0.45);  // the shine of a bare head
      ellipse(cr, kCx - 10, top + 9, 8, 4, -0.4);
      cairo_fill(cr);
      break;
    // These four share one fringe; only what hair_back painted earlier tells them apart.
    case Hair::Short:
    case Hair::Long:
    case Hair::Bun:
    case Hair::Ponytail:
      cairo_move_to(cr, kCx - p.rx - 2, kCy + 2);
      cairo_curve_to(cr, kCx - p.rx - 4, top - 8, kCx + p.rx + 4, top - 8, kCx + p.rx + 2, kCy + 2);
      cairo_curve_to(cr, kCx + p.rx - 4, kCy - 12, kCx + 6, kCy - 16, kCx - 6, kCy - 12);
      cairo_curve_to(cr, kCx - 16, kCy - 8, kCx - p.rx + 2, kCy - 10, kCx - p.rx - 2, kCy + 2);
      cairo_close_path(cr);
      fill_inked(cr, c);
      break;
    case Hair::Spiky: {
      cairo_move_to(cr, kCx - p.rx - 2, kCy - 2);
      const int spikes = 7;
      // Points run along half an ellipse from the left side over the top to the right. Even ones
      // lie on it, odd ones 35 percent further out, which makes the spikes. With rx = 30 and ry =
      // 31, point 0 is at (34, 56) and point 1, the first spike, at about (27.5, 37.8).
      for (int i = 0; i <= spikes; ++i) {
        const double a = M_PI + M_PI * i / spikes;
        const double r = (i % 2 == 0 ? 1.0 : 1.35);
        cairo_line_to(cr, kCx + std::cos(a) * p.rx * r, kCy - 4 + std::sin(a) * p.ry * r);
      }
      cairo_line_to(cr, kCx + p.rx + 2, kCy - 2);
      cairo_curve_to(cr, kCx + 10, kCy - 14, kCx - 10, kCy - 14, kCx - p.rx - 2, kCy - 2);
      cairo_close_path(cr);
      fill_inked(cr, c);
      break;
    }
    case Hair::SidePart:
      cairo_move_to(cr, kCx - p.rx - 2, kCy);
      cairo_curve_to(cr, kCx - p.rx - 4, top - 10, kCx + p.rx + 4, top - 6, kCx + p.rx + 2, kCy);
      cairo_curve_to(cr, kCx + p.rx - 2, kCy - 14, kCx + p.rx - 8, kCy - 20, kCx - 8, kCy - 18);
      cairo_curve_to(cr, kCx - 20, kCy - 18, kCx - p.rx + 2, kCy - 10, kCx - p.rx - 2, kCy);
      cairo_close_path(cr);
      fill_inked(cr, c);
      set(cr, lighter(c, 0.3));
      cairo_set_line_width(cr, 2);
      cairo_move_to(cr, kCx - 12, top + 2);
      cairo_curve_to(cr, kCx - 2, top + 6, kCx + 10, top + 8, kCx + 18, top + 14);
      cairo_stroke(cr);
      break;
    case Hair::Curly:
      // Eleven curls, each inked on its own, from slightly below the left end of the half circle
      // to slightly below the right end.
      for (int i = 0; i <= 10; ++i) {
        const double a = M_PI * 0.92 + M_PI * 1.16 * i / 10;
        cairo_arc(cr, kCx + std::cos(a) * p.rx * 0.98, kCy - 6 + std::sin(a) * p.ry * 0.95, 9, 0, 2 * M_PI);
        fill_inked(cr, c, 1.6);
      }
      // A plain disc without outline, to hide the inner ink lines of the curls on the crown.
      cairo_arc(cr, kCx, top + 6, 13, 0, 2 * M_PI);
      set(cr, c);
      cairo_fill(cr);
      break;
    case Hair::Mohawk:
      cairo_move_to(cr, kCx - 7, kCy - 8);
      cairo_curve_to(cr, kCx - 10, top - 12, kCx + 10, top - 12, kCx + 7, kCy - 8);
      cairo_close_path(cr);
      fill_inked(cr, c);
      break;
  }
}

// The last layer inside the card, over hair and face. Heights are measured partly from the top of
// the head and partly from kCy, so a taller head gets a taller crown while the brim stays above
// the eyes.
void hat(cairo_t* cr, const Person& p) {
  const Rgb c = p.hat_colour;
  const double top = kCy - p.ry;
  switch (p.hat) {
    case Hat::None:
      break;
    case Hat::Cap:
      cairo_move_to(cr, kCx - p.rx - 1, kCy - 10);
      cairo_curve_to(cr, kCx - p.rx, top - 10, kCx + p.rx, top - 10, kCx + p.rx + 1, kCy - 10);
      cairo_close_path(cr);
      fill_inked(cr, c);
      ellipse(cr, kCx - p.rx * 0.55, kCy - 10, p.rx * 0.85, 5, -0.08);  // the peak, to one side
      fill_inked(cr, darker(c, 0.25));
      cairo_arc(cr, kCx, top - 3, 3, 0, 2 * M_PI);
      fill_inked(cr, darker(c, 0.25), 1.2);
      break;
    case Hat::Bucket:
      cairo_move_to(cr, kCx - p.rx - 12, kCy - 6);
      cairo_line_to(cr, kCx - p.rx + 2, kCy - 18);
      cairo_curve_to(cr, kCx - p.rx + 2, top - 12, kCx + p.rx - 2, top - 12, kCx + p.rx - 2, kCy - 18);
      cairo_line_to(cr, kCx + p.rx + 12, kCy - 6);
      cairo_close_path(cr);
      fill_inked(cr, c);
      cairo_move_to(cr, kCx - p.rx + 2, kCy - 18);
      cairo_line_to(cr, kCx + p.rx - 2, kCy - 18);
      set(cr, darker(c, 0.3));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      break;
    case Hat::Beanie:
      // Painted before the cap, which then covers its lower part.
      cairo_arc(cr, kCx, top - 12, 6, 0, 2 * M_PI);  // pompom
      fill_inked(cr, lighter(c, 0.5));
      cairo_move_to(cr, kCx - p.rx - 1, kCy - 12);
      cairo_curve_to(cr, kCx - p.rx, top - 12, kCx + p.rx, top - 12, kCx + p.rx + 1, kCy - 12);
      cairo_close_path(cr);
      fill_inked(cr, c);
      rounded_rect(cr, kCx - p.rx - 3, kCy - 18, 2 * p.rx + 6, 10, 4);
      fill_inked(cr, darker(c, 0.2));
      break;
    // This hat has fixed colours and does not use hat_colour; of the straw hat only the band does.
    case Hat::Captain:
      cairo_move_to(cr, kCx - p.rx - 6, kCy - 20);
      cairo_curve_to(cr, kCx - p.rx - 8, top - 14, kCx + p.rx + 8, top - 14, kCx + p.rx + 6, kCy - 20);
      cairo_close_path(cr);
      fill_inked(cr, {0.97, 0.97, 0.96});
      rounded_rect(cr, kCx - p.rx, kCy - 22, 2 * p.rx, 9, 3);
      fill_inked(cr, {0.1, 0.12, 0.22});
      ellipse(cr, kCx, kCy - 13, p.rx * 0.75, 4);
      fill_inked(cr, {0.08, 0.08, 0.1});
      cairo_arc(cr, kCx, kCy - 27, 4, 0, 2 * M_PI);
      fill_inked(cr, {0.95, 0.75, 0.2}, 1.2);
      break;
    case Hat::Straw:
      ellipse(cr, kCx, kCy - 16, p.rx + 20, 8);
      fill_inked(cr, {0.93, 0.8, 0.45});
      cairo_move_to(cr, kCx - p.rx + 4, kCy - 16);
      cairo_curve_to(cr, kCx - p.rx + 2, top - 14, kCx + p.rx - 2, top - 14, kCx + p.rx - 4, kCy - 16);
      cairo_close_path(cr);
      fill_inked(cr, {0.95, 0.83, 0.5});
      cairo_rectangle(cr, kCx - p.rx + 4, kCy - 24, 2 * p.rx - 8, 6);
      fill_inked(cr, c, 1.4);
      break;
    case Hat::Headband:
      // The band is a plain rectangle wider than the head; the clip to head_path gives it rounded
      // ends. A cairo clip can only shrink, so the save and restore are needed to get the wider
      // one back.
      cairo_save(cr);
      head_path(cr, p);
      cairo_clip(cr);
      cairo_rectangle(cr, kCx - p.rx - 4, kCy - 20, 2 * p.rx + 8, 8);
      fill_inked(cr, c, 1.6);
      cairo_restore(cr);
      break;
    case Hat::Bandana:
      cairo_move_to(cr, kCx - p.rx - 1, kCy - 10);
      cairo_curve_to(cr, kCx - p.rx, top - 8, kCx + p.rx, top - 8, kCx + p.rx + 1, kCy - 10);
      cairo_close_path(cr);
      fill_inked(cr, c);
      set(cr, {1, 1, 1}, 0.85);  // polka dots
      for (int i = 0; i < 5; ++i) {
        // The remainder lifts every second dot by 7, which makes a zigzag: y is kCy - 20, then kCy
        // - 27.
        cairo_arc(cr, kCx - 18 + i * 9, kCy - 20 - (i % 2) * 7, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      cairo_move_to(cr, kCx + p.rx - 2, kCy - 12);  // the knot's tails
      cairo_line_to(cr, kCx + p.rx + 12, kCy - 4);
      cairo_line_to(cr, kCx + p.rx + 6, kCy + 2);
      cairo_close_path(cr);
      fill_inked(cr, c, 1.6);
      break;
  }
}

// Eyes move with the head's width: dx is 11.4 for rx = 30 and 9.5 for the narrowest head, rx = 25.
// There the sunglasses, 8 to each side of an eye, still leave 3 units for the bridge. A head with
// dx below 8 would make the lenses overlap.
void eyes(cairo_t* cr, const Person& p) {
  const double y = kCy + 1, dx = p.rx * 0.38;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Brows, tinted like the hair (or dark for the bald).
  set(cr, p.hair == Hair::Bald ? kInk : darker(p.hair_colour, 0.3));
  cairo_set_line_width(cr, 2.6);
  for (int s = -1; s <= 1; s += 2) {
    // For a smirk the inner end of the right-hand brow rises by 2, so it stands above the outer
    // end instead of below it.
    cairo_move_to(cr, kCx + s * dx - 5, y - 9 + (p.mouth == Mouth::Smirk && s > 0 ? -2 : 0));
    cairo_line_to(cr, kCx + s * dx + 5, y - 10);
  }
  cairo_stroke(cr);
  auto dot = [&](double x) {
    ellipse(cr, x, y, 3.2, 4);
    set(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, x + 1, y - 1.5, 1.1, 0, 2 * M_PI);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
  };
  // A closed eye: only the upper part of a circle is stroked, as an arch.
  auto arc_eye = [&](double x) {
    cairo_arc(cr, x, y + 2, 4.5, M_PI * 1.1, M_PI * 1.9);
    set(cr, kInk);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
  };
  switch (p.eyes) {
    case Eyes::Dots:
      dot(kCx - dx);
      dot(kCx + dx);
      break;
    case Eyes::Happy:
      arc_eye(kCx - dx);
      arc_eye(kCx + dx);
      break;
    case Eyes::Wink:
      dot(kCx - dx);
      arc_eye(kCx + dx);
      break;
    case Eyes::Sunglasses:
      for (int s = -1; s <= 1; s += 2) {
        rounded_rect(cr, kCx + s * dx - 8, y - 5, 16, 10, 4);
        fill_inked(cr, {0.08, 0.1, 0.14}, 1.5);
        set(cr, {1, 1, 1}, 0.5);
        cairo_move_to(cr, kCx + s * dx - 5, y - 2);
        cairo_line_to(cr, kCx + s * dx - 1, y - 2);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      }
      cairo_move_to(cr, kCx - dx + 8, y - 2);
      cairo_line_to(cr, kCx + dx - 8, y - 2);
      set(cr, kInk);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    // The eyes go first and the thin rims over them, since the lenses are clear.
    case Eyes::Glasses:
      dot(kCx - dx);
      dot(kCx + dx);
      for (int s = -1; s <= 1; s += 2) {
        // Without this, cairo_arc would join the second rim to the first with a straight line. The
        // bridge is drawn on purpose, as the next piece of the same stroke.
        cairo_new_sub_path(cr);
        cairo_arc(cr, kCx + s * dx, y, 7.5, 0, 2 * M_PI);
      }
      cairo_move_to(cr, kCx - dx + 7.5, y);
      cairo_line_to(cr, kCx + dx - 7.5, y);
      set(cr, {0.35, 0.2, 0.1});
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
  }
}

// The order matters: nose and blush, then the beard, then the mouth on top of it, and last the
// moustache over the upper lip. The mouth's height follows the head: for ry = 31 it is 60 + 14.88,
// about 75.
void mouth_and_beard(cairo_t* cr, const Person& p) {
  const double y = kCy + p.ry * 0.48;
  // Nose.
  cairo_arc(cr, kCx, kCy + 8, 3.2, 0.2, M_PI - 0.2);
  set(cr, darker(p.skin, 0.35));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (p.blush) {
    for (int s = -1; s <= 1; s += 2) {
      ellipse(cr, kCx + s * p.rx * 0.6, kCy + 10, 5, 3);
      set(cr, {0.95, 0.45, 0.45}, 0.35);
      cairo_fill(cr);
    }
  }
  if (p.beard == Beard::Full) {
    cairo_move_to(cr, kCx - p.rx + 1, kCy + 2);
    cairo_curve_to(cr, kCx - p.rx + 2, kCy + p.ry + 12, kCx + p.rx - 2, kCy + p.ry + 12, kCx + p.rx - 1,
                   kCy + 2);
    cairo_curve_to(cr, kCx + p.rx * 0.5, kCy + 12, kCx - p.rx * 0.5, kCy + 12, kCx - p.rx + 1, kCy + 2);
    cairo_close_path(cr);
    // A bald person still has a hair_colour, but it shows nowhere: beard, goatee and moustache use
    // fixed browns and greys instead, and so do the brows with kInk.
    fill_inked(cr, p.hair == Hair::Bald ? Rgb{0.55, 0.5, 0.48} : p.hair_colour);
  } else if (p.beard == Beard::Stubble) {
    set(cr, darker(p.skin, 0.5), 0.28);
    cairo_move_to(cr, kCx - p.rx + 4, kCy + 6);
    cairo_curve_to(cr, kCx - p.rx + 4, kCy + p.ry + 4, kCx + p.rx - 4, kCy + p.ry + 4, kCx + p.rx - 4,
                   kCy + 6);
    cairo_curve_to(cr, kCx + 8, kCy + 14, kCx - 8, kCy + 14, kCx - p.rx + 4, kCy + 6);
    cairo_fill(cr);
  } else if (p.beard == Beard::Goatee) {
    cairo_move_to(cr, kCx - 7, kCy + p.ry - 6);
    cairo_curve_to(cr, kCx - 6, kCy + p.ry + 8, kCx + 6, kCy + p.ry + 8, kCx + 7, kCy + p.ry - 6);
    cairo_close_path(cr);
    fill_inked(cr, p.hair == Hair::Bald ? Rgb{0.3, 0.22, 0.18} : p.hair_colour, 1.5);
  }
  // The mouth.
  set(cr, kInk);
  // These settings serve the smile and the smirk, which are bare strokes. The other mouths are
  // closed shapes, and fill_inked sets its own colour and width for them.
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (p.mouth) {
    case Mouth::Smile:
      cairo_arc(cr, kCx, y - 5, 8, 0.35, M_PI - 0.35);
      cairo_stroke(cr);
      break;
    case Mouth::Grin:
      cairo_move_to(cr, kCx - 9, y - 2);
      cairo_curve_to(cr, kCx - 6, y + 8, kCx + 6, y + 8, kCx + 9, y - 2);
      cairo_close_path(cr);
      fill_inked(cr, {1, 1, 1}, 2);
      break;
    case Mouth::Laugh:
      cairo_move_to(cr, kCx - 8, y - 3);
      cairo_curve_to(cr, kCx - 7, y + 10, kCx + 7, y + 10, kCx + 8, y - 3);
      cairo_close_path(cr);
      fill_inked(cr, {0.55, 0.12, 0.15}, 2);
      ellipse(cr, kCx, y + 4, 4, 2.2);
      set(cr, {0.95, 0.5, 0.5});
      cairo_fill(cr);
      break;
    case Mouth::Whistle:
      ellipse(cr, kCx, y, 3, 3.6);
      fill_inked(cr, {0.55, 0.12, 0.15}, 2);
      break;
    case Mouth::Smirk:
      cairo_move_to(cr, kCx - 7, y);
      cairo_curve_to(cr, kCx - 2, y + 3, kCx + 4, y + 1, kCx + 8, y - 4);
      cairo_stroke(cr);
      break;
  }
  // A full beard gets a moustache as well. The two halves are mirrored by the sign of s, in place
  // and in tilt; each is 7 to either side of a point 6 from the middle, so they overlap there by 2
  // units.
  if (p.beard == Beard::Moustache || p.beard == Beard::Full) {
    const Rgb c = p.hair == Hair::Bald ? Rgb{0.45, 0.4, 0.38} : p.hair_colour;
    for (int s = -1; s <= 1; s += 2) {
      ellipse(cr, kCx + s * 6, kCy + 13, 7, 3.4, s * 0.25);
      fill_inked(cr, c, 1.5);
    }
  }
}

}  // namespace

// Turns the path into a Person and paints it layer by layer. All random draws happen in
// person_for, so the painters below can be reordered or changed without altering who the person
// is.
void paint_announcer(Canvas& c, Rng& rng, const PictureRequest& req) {
  // A name that does not start with a number gives 0 from atoi and becomes person 1, as do
  // negative ones. This also keeps number - 1 from going negative in person_for, where the
  // remainder would make an invalid look.
  const int number = std::max(1, std::atoi(leaf_of(req.path).c_str()));
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const Person p = person_for(number, rng);
  cairo_save(cr);
  // From here on everything is in a 128 by 128 space, whatever the size of the picture. A picture
  // that is not square is stretched.
  cairo_scale(cr, w / 128.0, h / 128.0);
  backdrop(cr, p, 128, 128);
  cairo_save(cr);
  // Clips hair, hats and shoulders to the card, since wide brims and ponytails could pass its
  // edge.
  rounded_rect(cr, 3, 3, 122, 122, 128 * 0.15);
  cairo_clip(cr);
  // From here to hat the layers go from back to front, and each painter counts on this order to
  // have its loose ends covered by the next.
  hair_back(cr, p);
  shoulders(cr, p, 128, 128);
  for (int s = -1; s <= 1; s += 2) {  // ears
    // Centred on the side of the head and painted before it, so the inner half of each ear
    // disappears behind the face.
    ellipse(cr, kCx + s * p.rx, kCy + 4, 5.5, 7);
    fill_inked(cr, p.skin);
  }
  head_path(cr, p);
  fill_inked(cr, p.skin);
  eyes(cr, p);
  mouth_and_beard(cr, p);
  hair_front(cr, p);
  hat(cr, p);
  cairo_restore(cr);
  // Drawn after the clip is lifted, or its outer part would be cut off. The stroke is 3 wide on an
  // inset of 3.5, so it covers 2 to 5 units from the edge and hides the cut of the clip at 3.
  rounded_rect(cr, 3.5, 3.5, 121, 121, 128 * 0.15);  // the rim stays inside a clear border
  set(cr, darker(p.backdrop, 0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
