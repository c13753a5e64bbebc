// Catch multiplier, size and fighting parameters of a biting fish.
#include "trip/bite_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "rules/catch_rules.h"
#include "rules/competition_rules.h"

namespace trip {

namespace {
constexpr float kMaxFishPower = 5;
constexpr float kSizeTopShare = 0.6f;      // the band's top is 0.6 x length_max
constexpr float kTimeFactorShare = 0.15f;  // competition time factor 1 - 0.15 r

}  // namespace

int catch_multiplier(const HookItem& hook, int fish_number, bool in_last_metre, base::Random& random) {
  if (hook.fish_index != fish_number) return 1;
  // This branch draws nothing, so the position of the bait also decides how far the seeded source
  // advances.
  if (in_last_metre) return hook.count;
  return random.RandInt(1, hook.count + 1);
}

float competition_size_factor(const std::string& group, int fish_number) {
  // The group is compared as decimal text, so a value that is no group number, such as "-1", falls
  // through to 1.
  for (int g = 1; g <= static_cast<int>(rules::kSizeGroups.size()); ++g)
    if (group == std::to_string(g)) return rules::group_size_factor(g, fish_number);
  return 1;
}

float size_band_factor(float distance) {
  if (distance < 15) return 1.0f;
  if (distance < 17) return 1.1f;
  if (distance < 19) return 1.2f;
  if (distance < 21) return 1.3f;
  return 1.4f;
}

float size_bonus(bool dedicated_hook, int prehit_count, float rank_bonus, bool in_last_metre) {
  // For example, a dedicated hook, two bites let pass and a rank bonus of 1 give 1.2 + 0.2 + 0.2 =
  // 1.6.
  float s = (dedicated_hook ? 1.2f : 1.0f) + static_cast<float>(prehit_count) * 0.1f + rank_bonus * 0.2f;
  if (in_last_metre) s += 0.2f;
  return s;
}

SizeResult fish_size_of(const FishItem& fish, const SizeInputs& in, base::Random& random) {
  SizeResult r;
  const float top = in.competition_factor * static_cast<float>(fish.length_max) * kSizeTopShare;
  // Distance raises only the lower end of the draw and the competition factor only the upper end.
  r.raw = random.U(size_band_factor(in.distance) * static_cast<float>(fish.length_min), top);
  float size = std::floor(in.bonus * r.raw);
  size = std::min(size, static_cast<float>(fish.length_max));
  // The time factor works on the already capped size. With raw 51, bonus 1.6 and length_max 100:
  // 81.6 becomes 81, and a time ratio of 1 makes it 68.85, so 68.
  size = std::floor(size * (1 - kTimeFactorShare * in.time_ratio));
  // Last of the clamps, so the time factor cannot push a fish below its minimum length.
  size = std::max(size, static_cast<float>(fish.length_min));
  r.before_charm = size;
  // Applied after the clamps, so length_max does not hold the charmed size; rounding up keeps
  // whole centimetres.
  if (in.big_fish_charm) size = std::ceil(size * random.U(1.0f, rules::kCharmSizeFactor));
  r.size = size;
  return r;
}

FightParams fight_params(const FishItem& fish, float size, int hook_count, bool self_hooking) {
  FightParams p;
  p.finish_power_rate = fish.finish_power_rate;
  p.fish_rank = fish.fish_rank;
  // Power 2, size 35 and hook count 1 give 1 + 2 * 35 * 1.2 / 70 = 2.2.
  p.fish_power =
      std::min(1 + fish.power * size * (1 + 0.1f * fish.power * static_cast<float>(hook_count)) / 70.0f,
               kMaxFishPower);
  p.active_power = 1 + size * fish.active_power / 70.0f;
  p.active_line = fish.active_line;
  p.active_rate = self_hooking ? 1.0f : 0.0f;
  // Power 5 gives 0.95; from power 10 up the rate stays at 0.9.
  p.maxpower_rate = std::max(1 - fish.power / 100.0f, 0.9f);
  return p;
}

}  // namespace trip
