// What a bite check works out for the chosen fish: the catch multiplier of a dedicated hook,
// the fish's size (distance band, bonuses, competition factors, the big-fish charm) and its
// fighting parameters. Pure; random draws come from the
// trip's seeded source.
#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "data/rows.h"

namespace trip {

using game::FishItem;
using game::HookItem;

// hook_count: RandInt(1, count + 1) on the fish's dedicated hook, exactly `count` with the bait
// in the last metre above the set depth; 1 on any other hook.
int catch_multiplier(const HookItem& hook, int fish_number, bool in_last_metre, base::Random& random);

// 1.2 when competition element 15 names the group (1..4) that holds the fish, else 1.
float competition_size_factor(const std::string& group, int fish_number);

// Lower end of the raw size as a multiple of length_min, by distance band (m): below 15 -> 1,
// [15, 17) -> 1.1, [17, 19) -> 1.2, [19, 21) -> 1.3, from 21 -> 1.4.
float size_band_factor(float distance);

// The size bonus s: 1.2 on the dedicated hook (else 1), +0.1 per bite let pass, +0.2 per rank
// bonus, +0.2 with the bait in the last metre.
float size_bonus(bool dedicated_hook, int prehit_count, float rank_bonus, bool in_last_metre);

struct SizeInputs {
  float distance = 0;
  float competition_factor = 1;  // competition_size_factor
  float bonus = 1;               // size_bonus
  float time_ratio = 1;          // r: the competition's elapsed share
  bool big_fish_charm = false;   // vip_info[2] >= 1
};
struct SizeResult {
  float raw = 0;           // the raw size drawn in the band
  float before_charm = 0;  // after the clamps
  float size = 0;          // whole centimetres
};
SizeResult fish_size_of(const FishItem& fish, const SizeInputs& in, base::Random& random);

struct FightParams {
  float finish_power_rate = 0;
  float fish_rank = 0;
  float fish_power = 1;
  float active_power = 0;
  int active_line = 0;
  float active_rate = 0;  // 1: the fish hooks itself
  float maxpower_rate = 0;
};
// `self_hooking`: the fish is the target fish on its dedicated hook or the basic hook.
FightParams fight_params(const FishItem& fish, float size, int hook_count, bool self_hooking);

}  // namespace trip
