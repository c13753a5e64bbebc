// Competition fish, fees, pools and prizes.
#include "rules/competition_rules.h"

namespace rules {

// Answers competition questions from fixed tables and switches: a fish's one-based hook number,
// its group size factor, and the fee, pool and sushi prize keyed by length_min. Input that matches
// nothing gets 0, or a factor of 1, and is_competition_fish() relies on that 0.
int dedicated_hook_of(int fish) {
  for (std::size_t e = 0; e < kCompetitionFish.size(); ++e)
    if (kCompetitionFish[e] == fish) return static_cast<int>(e) + 1;
  return 0;
}

bool is_competition_fish(int fish) { return dedicated_hook_of(fish) > 0; }

float group_size_factor(int group, int fish) {
  // Groups count from 1, so this check keeps group - 1 inside kSizeGroups.
  if (group < 1 || group > static_cast<int>(kSizeGroups.size())) return 1;
  for (int f : kSizeGroups[static_cast<std::size_t>(group - 1)])
    if (f == fish) return kGroupSizeFactor;
  return 1;
}

std::int64_t entry_fee(int length_min) {
  switch (length_min) {
    case 60:
      return 1000;
    case 90:
      return 3000;
    case 180:
      return 5000;
    case 360:
      return 10000;
    case 1440:
      return kBoatFee;
    case 300:
      return kEventFee;
    default:
      return 0;
  }
}

std::int64_t base_pool(int length_min) {
  switch (length_min) {
    case 60:
      return 20000;
    case 90:
      return 50000;
    case 180:
      return 100000;
    case 360:
      return 250000;
    case 1440:
      return 1000000;
    case 300:
      return kEventPool;
    default:
      return 0;
  }
}

int sushi_unit(int length_min) {
  switch (length_min) {
    case 60:
      return 1;
    case 90:
      return 2;
    case 180:
      return 3;
    case 360:
      return 6;
    case 1440:
      return 24;
    default:
      return 0;
  }
}

std::int64_t sushi_prize(int place, int length_min) {
  if (place < 1 || place > 3) return 0;
  // Places 1, 2 and 3 earn 3, 2 and 1 units: first place at 180 gets 3 x 3 = 9. Length 300 has a
  // fee and a pool but no unit, so it pays 0.
  return static_cast<std::int64_t>(4 - place) * sushi_unit(length_min);
}

}  // namespace rules
