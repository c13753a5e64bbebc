// Fish and tackle pictures: every fish species gets its own body shape, colours, pattern and
// tail from its resource path; rods, floats, sinkers and hooks vary by row.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {

enum class FishShape { Standard, Deep, Torpedo, Bill, Eel, Flat, Round, Ray };
enum class Pattern { None, Stripes, Spots, Line };

struct FishLook {
  FishShape shape = FishShape::Standard;
  double hue = 0, sat = 0.6, val = 0.55;
  Pattern pattern = Pattern::None;
  int tail = 0;             // 0 forked, 1 round, 2 straight
  bool spiny = false;       // tall spiny dorsal (rockfish, lionfish)
  bool big_dorsal = false;  // a sail
};

bool named(const std::string& n, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (n.find(w) != std::string::npos) return true;
  return false;
}

// The look of a species: its shape, colour and marks follow the words of its name where they
// tell (tuna, flounder, red, striped, ...); the rest comes from the name's own random numbers.
FishLook look_of(const std::string& name, Rng& rng, int index) {
  FishLook k;
  k.hue = std::fmod(index * 47.0 + rng.range(0, 40), 360.0);
  k.sat = rng.range(0.45, 0.85);
  k.val = rng.range(0.35, 0.7);
  k.pattern = static_cast<Pattern>(rng.pick(4));
  k.tail = rng.pick(3);
  if (named(name, {"stingray", "_ray"}))
    k.shape = FishShape::Ray;
  else if (named(name, {"flounder", "halibut", "sole"}))
    k.shape = FishShape::Flat;
  else if (named(name, {"puffer", "porcupine"}))
    k.shape = FishShape::Round;
  else if (named(name, {"eel", "hairtail", "needlefish", "halfbeak", "saury", "lizardfish"}))
    k.shape = FishShape::Eel;
  else if (named(name, {"marlin", "swordfish", "sailfish"}))
    k.shape = FishShape::Bill;
  else if (named(name, {"tuna", "albacore", "bonito", "mackerel", "wahoo", "yellowtail", "amberjack", "cobia",
                        "trevally", "jack", "dolphinfish", "barracuda", "bonefish", "mullet", "shad",
                        "sardine", "anchovy", "whiting"}))
    k.shape = FishShape::Torpedo;
  else if (named(name, {"bream", "porgy", "sweetlips", "grunt", "pomfret", "scraper", "filefish", "dory",
                        "knifejaw", "butterfish", "surfperch", "spinefoot", "wrasse", "parrotfish",
                        "alfonsino", "blackfish", "bigeye"}))
    k.shape = FishShape::Deep;
  if (named(name, {"rockfish", "lionfish", "grouper", "gurnard", "greenling", "seaperch", "scorpion"}))
    k.spiny = true;
  if (named(name, {"sailfish", "dolphinfish", "threadsail"})) k.big_dorsal = true;
  if (k.shape == FishShape::Torpedo || k.shape == FishShape::Bill) k.tail = 0;
  if (k.shape == FishShape::Eel) k.tail = 1;
  // Colours named in the name.
  if (named(name, {"red", "crimson", "alfonsino", "gurnard"})) {
    k.hue = rng.range(350, 370);
    k.sat = 0.75;
    k.val = 0.8;
  }
  if (named(name, {"black", "dark"})) {
    k.val = 0.22;
    k.sat = 0.3;
  }
  if (named(name, {"yellow", "gold"})) {
    k.hue = rng.range(45, 58);
    k.sat = 0.8;
    k.val = 0.85;
  }
  if (named(name, {"blue", "bluefin", "tuna", "mackerel", "bonito"}) && !named(name, {"yellow"})) {
    k.hue = rng.range(205, 230);
    k.sat = 0.7;
    k.val = 0.5;
  }
  if (named(name, {"olive", "green"})) {
    k.hue = rng.range(75, 100);
    k.sat = 0.5;
  }
  if (named(name, {"silver", "white", "sardine", "anchovy", "hairtail", "pomfret", "saury", "whiting"})) {
    k.sat = 0.12;
    k.val = 0.78;
  }
  if (named(name, {"brown", "croaker", "flathead", "cod", "greenling", "rockfish"}) &&
      !named(name, {"red", "yellow", "black", "gold"})) {
    k.hue = rng.range(25, 40);
    k.sat = 0.45;
  }
  // Marks named in the name.
  if (named(name,
            {"striped", "stripey", "sevenband", "tiger", "rock_bream", "knifejaw", "sheepshead", "bream"}) &&
      !named(name, {"seabream", "threadfin"}))
    k.pattern = Pattern::Stripes;
  if (named(name, {"spotted", "marbled", "finepatterned", "moray", "porcupine", "grouper", "trout"}))
    k.pattern = Pattern::Spots;
  if (named(name, {"rainbow", "parrot"})) {
    k.pattern = Pattern::Stripes;
    k.sat = 0.85;
    k.val = 0.8;
  }
  return k;
}

}  // namespace

void paint_fish(Canvas& c, Rng& rng, const PictureRequest& req) {
  const int index = req.index;
  const std::string name = leaf_of(req.path);
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const FishLook k = look_of(name, rng, index);
  const Rgb back = hsv(k.hue, k.sat, k.val);
  const Rgb belly = mix(hsv(k.hue + 30, 0.15, 0.95), {1, 1, 1}, 0.3);
  const Rgb fin = hsv(k.hue + rng.range(-30, 30), std::min(1.0, k.sat + 0.1), k.val * 0.8);
  const Rgb mark = k.pattern == Pattern::Spots ? mix(back, {0.05, 0.05, 0.05}, 0.6)
                                               : hsv(k.hue + 180 * rng.next(), 0.6, rng.range(0.15, 0.9));

  // Body proportions per shape (length and depth as shares of the canvas).
  double len = w * 0.72, depth = h * 0.4;
  switch (k.shape) {
    case FishShape::Deep:
      depth = h * 0.62;
      len = w * 0.6;
      break;
    case FishShape::Torpedo:
      depth = h * 0.36;
      len = w * 0.74;
      break;
    case FishShape::Bill:
      depth = h * 0.3;
      len = w * 0.58;
      break;
    case FishShape::Eel:
      depth = h * 0.14;
      len = w * 0.9;
      break;
    case FishShape::Flat:
      depth = h * 0.66;
      len = w * 0.62;
      break;
    case FishShape::Round:
      depth = h * 0.7;
      len = w * 0.5;
      break;
    case FishShape::Ray:
      depth = h * 0.8;
      len = w * 0.5;
      break;
    case FishShape::Standard:
      depth = h * rng.range(0.36, 0.48);
      break;
  }
  // Dorsal fins must stay inside the picture.
  const double fin_room = h * 0.5 - depth * 0.45 - 4;
  const double cx = k.shape == FishShape::Bill ? w * 0.52 : w * 0.46, cy = h * 0.52;

  if (k.shape == FishShape::Ray) {  // a diamond with a whip tail, seen from above
    set(cr, fin);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, w * 0.75, cy + 10, w * 0.85, cy - 20, w - 4, cy - 6);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - len / 2, cy);
    cairo_curve_to(cr, cx - len * 0.1, cy - depth * 0.6, cx + len * 0.1, cy - depth * 0.6, cx + len / 2, cy);
    cairo_curve_to(cr, cx + len * 0.1, cy + depth * 0.6, cx - len * 0.1, cy + depth * 0.6, cx - len / 2, cy);
    cairo_close_path(cr);
    set(cr, back);
    cairo_fill_preserve(cr);
    set(cr, mix(back, {0, 0, 0}, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    set(cr, mix(back, {1, 1, 1}, 0.4));
    for (int i = 0; i < 10; ++i) {
      cairo_arc(cr, cx + rng.range(-0.25, 0.25) * len, cy + rng.range(-0.25, 0.25) * depth, rng.range(2, 4),
                0, 2 * M_PI);
      cairo_fill(cr);
    }
    set(cr, {0.05, 0.05, 0.08});
    cairo_arc(cr, cx - len * 0.12, cy - depth * 0.1, 3, 0, 2 * M_PI);
    cairo_arc(cr, cx - len * 0.12, cy + depth * 0.1, 3, 0, 2 * M_PI);
    cairo_fill(cr);
    return;
  }

  // Tail: forked, round or straight.
  const double tx = cx + len / 2 - 6;
  const double tail_h = std::min(depth * 0.65, h * 0.45);
  set(cr, fin);
  cairo_move_to(cr, tx, cy);
  if (k.tail == 0) {
    cairo_line_to(cr, std::min(w - 4, tx + w * 0.2), cy - tail_h);
    cairo_line_to(cr, std::min(w - 22, tx + w * 0.12), cy);
    cairo_line_to(cr, std::min(w - 4, tx + w * 0.2), cy + tail_h);
  } else if (k.tail == 1) {
    const double r = std::min(w - tx, w * 0.14);
    cairo_curve_to(cr, tx + r * 1.5, cy - tail_h, tx + r * 1.5, cy + tail_h, tx, cy);
  } else {
    cairo_line_to(cr, std::min(w - 6, tx + w * 0.15), cy - tail_h * 0.7);
    cairo_line_to(cr, std::min(w - 6, tx + w * 0.15), cy + tail_h * 0.7);
  }
  cairo_close_path(cr);
  cairo_fill(cr);

  // Dorsal and belly fins (an eel has one fringe along its back instead).
  const double top = cy - depth * 0.42;
  if (k.shape == FishShape::Eel) {
    cairo_rectangle(cr, cx - len * 0.3, top - 3, len * 0.78, 5);
    cairo_fill(cr);
  } else if (k.big_dorsal) {
    cairo_move_to(cr, cx - len * 0.3, top + 2);
    cairo_curve_to(cr, cx - len * 0.2, top - fin_room, cx + len * 0.2, top - fin_room, cx + len * 0.3,
                   top + 4);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (k.spiny) {
    const int spines = 7;
    cairo_move_to(cr, cx - len * 0.25, top + 3);
    for (int i = 0; i < spines; ++i) {
      const double x = cx - len * 0.25 + (i + 0.5) * len * 0.5 / spines;
      cairo_line_to(cr, x, top - fin_room * rng.range(0.6, 0.95));
      cairo_line_to(cr, x + len * 0.25 / spines, top + 2);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
  } else {
    const double rise = fin_room * rng.range(0.45, 0.9);
    cairo_move_to(cr, cx - len * 0.2, top + 3);
    cairo_curve_to(cr, cx - len * 0.05, top - rise, cx + len * 0.15, top - rise, cx + len * 0.28, top + 6);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  if (k.shape == FishShape::Torpedo || k.shape == FishShape::Bill)  // finlets before the tail
    for (int i = 0; i < 4; ++i) {
      const double x = cx + len * (0.3 + 0.04 * i);
      cairo_move_to(cr, x, cy - depth * 0.22);
      cairo_line_to(cr, x + 5, cy - depth * 0.34);
      cairo_line_to(cr, x + 8, cy - depth * 0.2);
      cairo_fill(cr);
    }
  cairo_move_to(cr, cx + len * 0.05, cy + depth * 0.42);
  cairo_line_to(cr, cx + len * 0.2, std::min(h - 3, cy + depth * 0.75));
  cairo_line_to(cr, cx + len * 0.3, cy + depth * 0.35);
  cairo_close_path(cr);
  cairo_fill(cr);

  // Body: back colour above, belly below.
  auto body = [&] {
    if (k.shape == FishShape::Round) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, len / 2, depth / 2);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      return;
    }
    const double nose = k.shape == FishShape::Flat ? 0.3 : 0.62;
    cairo_move_to(cr, cx - len / 2, cy + depth * 0.05);
    cairo_curve_to(cr, cx - len * 0.3, cy - depth * nose, cx + len * 0.3, cy - depth * 0.55, cx + len / 2,
                   cy);
    cairo_curve_to(cr, cx + len * 0.3, cy + depth * 0.55, cx - len * 0.3, cy + depth * 0.6, cx - len / 2,
                   cy + depth * 0.05);
    cairo_close_path(cr);
  };
  body();
  cairo_pattern_t* grad = cairo_pattern_create_linear(0, cy - depth / 2, 0, cy + depth / 2);
  const Rgb mid = mix(back, belly, 0.6);
  cairo_pattern_add_color_stop_rgb(grad, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(grad, k.shape == FishShape::Flat ? 0.9 : 0.55, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(grad, 1, belly.r, belly.g, belly.b);
  cairo_set_source(cr, grad);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(grad);

  // Marks clipped to the body.
  cairo_save(cr);
  cairo_clip(cr);
  set(cr, mark, 0.65);
  if (k.pattern == Pattern::Stripes) {
    const int n = 3 + rng.pick(5);
    for (int i = 0; i < n; ++i) {
      const double x = cx - len * 0.35 + i * len * 0.7 / n;
      if (name.find("rainbow") != std::string::npos) set(cr, hsv(i * 60.0, 0.8, 0.9), 0.7);
      cairo_rectangle(cr, x, cy - depth, len * 0.04, depth * 2);
    }
    cairo_fill(cr);
  } else if (k.pattern == Pattern::Spots) {
    for (int i = 0; i < 22; ++i) {
      cairo_arc(cr, cx + rng.range(-0.4, 0.4) * len, cy + rng.range(-0.35, 0.3) * depth, rng.range(2, 5), 0,
                2 * M_PI);
      cairo_fill(cr);
    }
  } else if (k.pattern == Pattern::Line) {
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx - len * 0.45, cy - depth * 0.05);
    cairo_curve_to(cr, cx - len * 0.1, cy - depth * 0.2, cx + len * 0.2, cy - depth * 0.1, cx + len / 2, cy);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_set_line_width(cr, 2);
  set(cr, mix(back, {0, 0, 0}, 0.5));
  cairo_stroke(cr);
  if (k.shape == FishShape::Round)  // spines of a puffer
    for (int i = 0; i < 18; ++i) {
      const double a = 2 * M_PI * i / 18;
      cairo_move_to(cr, cx + std::cos(a) * len * 0.5, cy + std::sin(a) * depth * 0.5);
      cairo_line_to(cr, cx + std::cos(a) * len * 0.58, cy + std::sin(a) * depth * 0.58);
      cairo_stroke(cr);
    }

  // Bill, gill line, eye and mouth.
  const double head = cx - len / 2;
  if (k.shape == FishShape::Bill) {
    set(cr, mix(back, {0, 0, 0}, 0.3));
    cairo_move_to(cr, head + 2, cy - 2);
    cairo_line_to(cr, 3, cy + 1);
    cairo_line_to(cr, head + 2, cy + 4);
    cairo_fill(cr);
  }
  if (k.shape != FishShape::Eel && k.shape != FishShape::Round) {
    set(cr, mix(back, {0, 0, 0}, 0.4), 0.8);
    cairo_arc(cr, cx - len * 0.26, cy, depth * 0.32, -0.9, 0.9);
    cairo_stroke(cr);
  }
  const double ex = head + len * (k.shape == FishShape::Eel ? 0.05 : 0.12), er = std::max(3.0, depth * 0.09);
  for (int eye = 0; eye < (k.shape == FishShape::Flat ? 2 : 1); ++eye) {  // a flatfish shows both eyes
    const double ey = cy - depth * (0.12 + 0.16 * eye);
    set(cr, {1, 1, 1});
    cairo_arc(cr, ex + eye * er * 2.2, ey, er, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, {0.05, 0.05, 0.08});
    cairo_arc(cr, ex + eye * er * 2.2 - er * 0.2, ey, er * 0.55, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_move_to(cr, head, cy + depth * 0.08);
  cairo_line_to(cr, head + 10, cy + depth * 0.12);
  cairo_stroke(cr);
}

}  // namespace assetgen
