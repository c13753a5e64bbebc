// The line's sag, the rod tip's place in its picture and the light on the scenery and the gear by
// time slot.
#include "fishing/rig_look.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include "data/colors.h"

namespace game::fishing {

namespace {
constexpr float kTautShare = 0.25f;  // share of the breaking tension that pulls the line straight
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
  // assetgen's rods: butt at 0.15 of the box, blanks 780 + 1.4 x (lift - 120) of 1000 drawing
  // units that span 0.8 of the box's diagonal.
  const float root2 = std::sqrt(2.0f);
  const float blank = std::clamp(780 + 1.4f * (road_height - 120), 0.0f, 1000.0f) / 1000;
  return 0.05f * box * root2 + 0.8f * box * root2 * blank;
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
