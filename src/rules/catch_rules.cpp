// Points and the charm's size ceiling.
#include "rules/catch_rules.h"

#include <cmath>
#include <limits>

namespace rules {

// Rounds through the distance to the floor, an exact half going to the even neighbour, and
// computes catch points with that rounding; the charm's ceiling rounds up instead.
int round_half_even(float value) {
  const double v = value;
  if (std::isnan(v)) return 0;
  const double floor_v = std::floor(v);
  const double diff = v - floor_v;
  double r;
  if (diff > 0.5)
    r = floor_v + 1;
  else if (diff < 0.5)
    r = floor_v;
  else
    r = std::fmod(floor_v, 2.0) == 0 ? floor_v : floor_v + 1;
  // Clamped before the cast, which is undefined outside the int range; infinities end here too.
  if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

int catch_points(float fish_rank, float fish_size_cm, int hook_count) {
  return round_half_even(kFishPointRate * (fish_rank * fish_size_cm * static_cast<float>(hook_count)));
}

std::int64_t charm_size_ceiling(int length_max_cm) {
  // 55 cm gives about 60.5, so 61.
  return static_cast<std::int64_t>(std::ceil(static_cast<float>(length_max_cm) * kCharmSizeFactor));
}

}  // namespace rules
