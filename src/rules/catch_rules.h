// The worth of a landed fish, computed the same way by the fishing scene (which shows it) and
// the server (which credits it): points from rank, size and the hook's multiplier, and the
// largest size the VIP size charm can reach.
#pragma once

#include <cstdint>

namespace rules {

// points = 0.7 x (rank x size x hook count), in single precision, halves to even.
inline constexpr float kFishPointRate = 0.7f;
// The size charm (VIP perk 2) raises a landed size by up to this factor, rounded up.
inline constexpr float kCharmSizeFactor = 1.1f;

// Nearest integer, halves to even (the rounding of weights, sizes sent and points): 2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2; NaN gives 0 and values beyond the int range are clamped to it.
int round_half_even(float value);

// The points of a fish of `fish_rank` and `fish_size_cm` landed with `hook_count` fish on the
// line (1 unless the fish's dedicated hook doubled or tripled it).
int catch_points(float fish_rank, float fish_size_cm, int hook_count);

// The largest size the charm can give a species whose table maximum is `length_max_cm`.
std::int64_t charm_size_ceiling(int length_max_cm);

}  // namespace rules
