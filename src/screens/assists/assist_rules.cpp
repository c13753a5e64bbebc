// Assist bars, finish-now thresholds and reward texts.
#include "screens/assists/assist_rules.h"

#include <cstdlib>

#include "base/text.h"
#include "net/dbreq.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::screens {
namespace {
// Sushi that must be held (more than) to finish assists 1 to 4 at once.
constexpr std::array<int, 5> kFinishNowAbove = {0, 0, 1, 3, 7};

// Reads `text` as a row index into `list`. The result is null for an index below 0 or past the
// end, so callers test it before use; it points into the list and is good only while the list
// stays unchanged.
template <class List>
const typename List::value_type* table_row(const List& list, const std::string& text) {
  const int n = std::atoi(text.c_str());
  if (n < 0 || static_cast<std::size_t>(n) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(n)];
}

// `say` is filled in even when the number names no row; picture and name then stay empty.
template <class List>
AssistReward item_reward(const List& list, const std::string& number, int say) {
  AssistReward reward;
  if (const auto* row = table_row(list, number)) {
    reward.picture = row->src;
    reward.name = string_text(row->name);
  }
  reward.say = string_text(say);
  return reward;
}
}  // namespace

// A number outside 1..4 returns the default gauge: empty bar, no label, not collectable. The check
// also keeps the kAssistMax index in range.
AssistGauge assist_gauge(int number, const std::string& remaining) {
  AssistGauge gauge;
  if (number < 1 || number > kAssistCount) return gauge;
  // For assist 2 with "30" remaining this is 30 / 120 = 0.25, so the bar is filled to 0.75.
  float r = static_cast<float>(std::atof(remaining.c_str())) / kAssistMax[static_cast<std::size_t>(number)];
  // Only time below zero takes string 392. Setting r back to 0 keeps the bar from growing past its
  // full width.
  if (r < 0) {
    gauge.label = string_text(392);
    r = 0;
  } else {
    gauge.label = base::replace_all(string_text(393), "d1", remaining);
  }
  gauge.fill = 1 - r;
  // The exact comparison works because r is exactly 0 once the time is used up; "0" is therefore
  // already collectable, though its label is still string 393.
  gauge.time_up = gauge.fill == 1;
  return gauge;
}

// The count must be above the threshold, not equal to it: 4 sushi allow assists 1 to 3 (above 0, 1
// and 3), and assist 4 needs at least 8.
bool can_finish_now(int number, int sushi) {
  if (number < 1 || number > kAssistCount) return false;
  return sushi > kFinishNowAbove[static_cast<std::size_t>(number)];
}

// Element 2 picks the kind of reward. Kinds 1, 2, 3 and 6 look up element 3 in their own table,
// kind 4 takes its count from element 5 and kind 5 its coins from element 4. An unknown kind gets
// string 369 and no picture or name.
AssistReward assist_reward(const std::vector<std::string>& assist) {
  const auto& v = variables;
  const std::string kind = element_text(assist, 2);
  const std::string number = element_text(assist, 3);
  if (kind == "1") return item_reward(v.floatlist, number, 367);
  if (kind == "2") return item_reward(v.weightlist, number, 368);
  if (kind == "3") return item_reward(v.hooklist, number, 369);
  if (kind == "6") return item_reward(v.rodlist, number, 371);
  AssistReward reward;
  reward.say = string_text(369);
  if (kind == "4") {
    reward.picture = "setting/net";
    reward.name = string_text(366) + " x" + element_text(assist, 5);
    reward.say = string_text(370);
  } else if (kind == "5") {
    const std::string coins = element_text(assist, 4);
    const long long amount = std::atoll(coins.c_str());
    reward.picture = "ui/coin";
    reward.name = dbreq::addComma(coins) + string_text(301);
    // The tests run from low to high and the last one that holds wins: 60000 coins pass the first
    // two and end with string 367, while exactly 10000 keep string 369.
    if (amount > 10000) reward.say = string_text(368);
    if (amount > 50000) reward.say = string_text(367);
    if (amount > 200000) reward.say = string_text(371);
  }
  return reward;
}

}  // namespace game::screens
