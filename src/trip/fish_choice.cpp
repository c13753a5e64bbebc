// Weighing and drawing the biting fish.
#include "trip/fish_choice.h"

#include <algorithm>
#include <cmath>

#include "data/fish_candidates.h"

namespace trip {

namespace {
constexpr float kTargetBonus = 6;      // weight bonus of the target fish
constexpr float kTargetBonusPerk = 8;  // with the VIP perk
constexpr float kBigFishRank = 28;     // the big-fish perk keeps only ranks from here up
constexpr int kRodBonusCap = 40;

// A slot is five minutes, so night runs over the turn of the hour: minutes 55 to 59 and 0 to 14.
bool is_night(int now_time) { return now_time == 0 || now_time == 1 || now_time == 2 || now_time == 11; }

int rod_level_bonus(int row, int rod_lv) {
  // Level 1 adds nothing; this pair reaches the cap at level 21, the next pair at level 41.
  if (row == 85 || row == 86) return std::min(2 * rod_lv - 2, kRodBonusCap);
  if (row == 87 || row == 88) return std::min(rod_lv - 1, kRodBonusCap);
  return 0;
}
}  // namespace

Weighing weigh_candidates(const std::vector<FishItem>& fishlist, const MapItem& ground,
                          const WeighingInputs& in) {
  Weighing w;
  w.water_level_type = data::water_layer(in.water_level, in.bottom_depth);
  const data::BaitPlace place{in.ground, in.water_level, w.water_level_type, in.distance, in.tide_power};
  int total = 0;
  for (std::size_t i = 0; i < fishlist.size(); ++i) {
    if (!data::is_fish_candidate(fishlist[i], ground, place)) continue;
    const int row = static_cast<int>(i);
    // A copy, because random_value is overwritten below and the table must keep its own weight.
    FishItem c = fishlist[i];
    float fish_buff = 1;
    if (const int hook = dedicated_hook_of(row); hook > 0)
      fish_buff = 1 + in.fish12_catch_rate[static_cast<std::size_t>(hook - 1)];
    if (row == in.target_fish_index) {
      // Each target fish landed takes 2 off: without the perk the bonus is 6, 4, 2, 0 and then
      // negative, which the check below turns back into a plain buff of 1.
      w.same_rate = (in.target_perk ? kTargetBonusPerk : kTargetBonus) -
                    2.0f * static_cast<float>(in.target_fish_count);
      fish_buff += w.same_rate;
      if (fish_buff <= 0) fish_buff = 1;
    }
    if (is_night(in.now_time) && c.is_night_buff) fish_buff += 1;
    if (in.base_bait <= 2) fish_buff += c.base_bait_rate;
    // Comes after the bonuses so that it cancels them all; the rod bonus t is still added to the
    // total.
    if (in.big_fish_perk && c.fish_rank < kBigFishRank) fish_buff = 0;
    const int t = rod_level_bonus(row, in.rod_lv);
    // Totals accumulate, so weights 10 and 20 are stored as 10 and 30. The rod bonus is added
    // after the buff and is not multiplied by it.
    total += round_half_even(static_cast<float>(c.random_value) * fish_buff) + t;
    c.random_value = total;
    w.candidates.push_back(std::move(c));
    w.rows.push_back(row);
    w.buffs.push_back(fish_buff);
    w.rod_bonus.push_back(t);
  }
  return w;
}

Draw draw_candidate(const std::vector<FishItem>& candidates, base::Random& random) {
  Draw d;
  // With totals 10 and 30, a draw of 10 picks the first candidate and 11 the second.
  d.value = random.RandInt(0, candidates.back().random_value);
  for (const auto& c : candidates)
    if (c.random_value < d.value) ++d.index;
  // A draw past every total (negative weights) still picks a candidate.
  d.index = std::min(d.index, static_cast<int>(candidates.size()) - 1);
  return d;
}

}  // namespace trip
