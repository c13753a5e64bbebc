// The line's sag, the rod tip's place in its picture and its bow, and the light on the scenery
// and the gear by time slot.
#include "fishing/rig_look.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <sstream>
#include <string>

#include "data/colors.h"

namespace game::fishing {

namespace {
constexpr float kTautShare = 0.25f;  // share of the breaking tension that pulls the line straight
constexpr float kGripShare = 0.3f;   // of the rod's length from its butt: grip and reel, kept straight
constexpr int kBowSteps = 24;        // steps of the integral along the bending blank
const float kRoot2 = std::sqrt(2.0f);
const glm::vec2 kAlong{1 / kRoot2, 1 / kRoot2};    // the straight rod's direction in its picture
const glm::vec2 kAcross{-1 / kRoot2, 1 / kRoot2};  // a quarter turn left of it

// Blanks of 780 + 1.4 x (lift - 120) of 1000 drawing units that span 0.8 of the box's
// diagonal; in boxes.
constexpr float kButtShare = 0.15f;  // assetgen's rods: the butt at this share of each side
float butt_share() { return (kButtShare - kRodPivotShare) * kRoot2; }
float blank_share(float road_height) {
  return 0.8f * kRoot2 * std::clamp(780 + 1.4f * (road_height - 120), 0.0f, 1000.0f) / 1000;
}

glm::vec2 turned(glm::vec2 v, float clockwise) {
  const float c = std::cos(clockwise), s = std::sin(clockwise);
  return {c * v.x + s * v.y, -s * v.x + c * v.y};
}

// The heading's clockwise turn at `s` along the rod: none up to the bend, growing with the
// square of the way to the tip, and the tip's beyond it.
float turn_at(const RodBow& bow, float s) {
  if (s <= bow.bend_from || bow.tip <= bow.bend_from) return 0;
  const float u = std::min((s - bow.bend_from) / (bow.tip - bow.bend_from), 1.0f);
  return bow.tip_turn * u * u;
}

// The bowed rod's middle line at `s` along it, from the pivot (Simpson's rule over the bend).
glm::vec2 middle_at(const RodBow& bow, float s) {
  if (s <= bow.bend_from) return kAlong * s;
  const float h = (s - bow.bend_from) / kBowSteps;
  glm::vec2 sum{0};
  for (int i = 0; i <= kBowSteps; ++i) {
    const float w = i == 0 || i == kBowSteps ? 1.0f : i % 2 == 1 ? 4.0f : 2.0f;
    sum += w * turned(kAlong, turn_at(bow, bow.bend_from + h * static_cast<float>(i)));
  }
  return kAlong * bow.bend_from + sum * (h / 3);
}

float chord_turn(const RodBow& bow) {
  const glm::vec2 tip = middle_at(bow, bow.tip);
  return glm::pi<float>() / 4 - std::atan2(tip.y, tip.x);
}
}  // namespace

float line_slackness(bool is_hit, float line_gage, float line_gage_max, float remain, float rod_lift) {
  if (is_hit) {
    if (line_gage_max <= 0) return 0;
    return 1 - std::clamp(line_gage / (kTautShare * line_gage_max), 0.0f, 1.0f);
  }
  if (rod_lift <= 0) return remain > 0 ? 1.0f : 0.0f;
  return std::clamp(remain / rod_lift, 0.0f, 1.0f);
}

std::array<glm::vec2, kLinePoints> line_points(glm::vec2 tip, glm::vec2 to, float slackness) {
  const glm::vec2 span = to - tip;
  const float sag = std::clamp(slackness, 0.0f, 1.0f) * kMaxSagShare * std::hypot(span.x, span.y);
  std::array<glm::vec2, kLinePoints> points{};
  for (int i = 0; i < kLinePoints; ++i) {
    const float u = static_cast<float>(i) / (kLinePoints - 1);
    points[static_cast<std::size_t>(i)] = tip + span * u - glm::vec2(0, 4 * u * (1 - u) * sag);
  }
  return points;
}

float bite_dip(float seconds) {
  return kBiteDipCanvas +
         kBiteBobCanvas * std::sin(2 * glm::pi<float>() * kBiteBobHz * std::max(seconds, 0.0f));
}

glm::vec2 bite_ripple(float seconds) {
  const float phase = std::fmod(std::max(seconds, 0.0f) * 2, 1.0f);
  return {0.7f + 0.6f * phase, 1 - phase};
}

float catch_pop(float seconds) {
  const float t = std::max(seconds, 0.0f);
  if (t < 0.25f) return 0.3f + (1.15f - 0.3f) * (t / 0.25f);
  if (t < 0.45f) return 1.15f - 0.15f * ((t - 0.25f) / 0.2f);
  return 1 + 0.03f * std::sin(2 * glm::pi<float>() * 1.2f * (t - 0.45f));
}

float rod_tip_distance(float box, float road_height) {
  return box * (butt_share() + blank_share(road_height));
}

std::optional<float> rod_tip_share(std::string_view sidecar) {
  std::istringstream in{std::string(sidecar)};
  glm::vec2 tip;
  if (!(in >> tip.x >> tip.y) || !(tip.x > 0 && tip.x <= 1 && tip.y > 0 && tip.y <= 1)) return std::nullopt;
  const float share = glm::dot(tip - glm::vec2(kRodPivotShare), kAlong);
  if (share <= butt_share()) return std::nullopt;
  return share;
}

RodBow rod_bow(float chord_deg, float tip_share) {
  RodBow bow;
  bow.tip = tip_share;
  bow.bend_from = butt_share() + kGripShare * std::max(tip_share - butt_share(), 0.0f);
  const float want = glm::radians(std::clamp(chord_deg, 0.0f, 15.0f));
  if (want <= 0 || bow.tip <= bow.bend_from) return bow;
  // The chord turns further as the tip turns; find the tip's turn by halving.
  float lo = 0, hi = glm::pi<float>() / 2;
  for (int i = 0; i < 30; ++i) {
    bow.tip_turn = (lo + hi) / 2;
    (chord_turn(bow) < want ? lo : hi) = bow.tip_turn;
  }
  bow.tip_turn = (lo + hi) / 2;
  return bow;
}

glm::vec2 bow_point(const RodBow& bow, glm::vec2 p) {
  const glm::vec2 pivot{kRodPivotShare};
  const float s = glm::dot(p - pivot, kAlong), n = glm::dot(p - pivot, kAcross);
  if (s <= bow.bend_from || bow.tip_turn == 0) return p;
  return pivot + middle_at(bow, s) + n * turned(kAcross, turn_at(bow, s));
}

glm::vec2 bowed_tip(const RodBow& bow) {
  return bow_point(bow, glm::vec2(kRodPivotShare) + kAlong * bow.tip);
}

glm::vec4 scenery_light(const SkyItem& sky) {
  const auto sun = data::parse_hex_color(sky.sun_color);
  if (!sun) return {1, 1, 1, 1};
  constexpr float kSoften = 0.55f;  // share of white mixed into the sun's colour
  const float brightness =
      std::clamp(0.32f + 0.68f * (static_cast<float>(sky.sun_power) - 120) / 480, 0.32f, 1.0f);
  const auto channel = [&](std::uint8_t c) { return (kSoften + (1 - kSoften) * c / 255.0f) * brightness; };
  return {channel(sun->r), channel(sun->g), channel(sun->b), 1};
}

glm::vec4 gear_light(const SkyItem& sky, float lift) {
  const glm::vec4 light = scenery_light(sky);
  return {glm::mix(glm::vec3(light), glm::vec3(1), std::clamp(lift, 0.0f, 1.0f)), 1};
}

}  // namespace game::fishing
