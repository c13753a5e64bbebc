// Values derived from the competition of the chosen ground.
#include "lobby/competition_info.h"

#include "base/text.h"
#include "net/dbreq.h"
#include "net/texts.h"
#include "rules/competition_rules.h"
#include "state/texts.h"

namespace game::lobby {

// Any one of the three signs is enough. They are compared as text, so "-0" needs its own test
// beside "-1".
bool no_competition(const std::vector<std::string>& info) {
  const std::string& minutes = element_text(info, 0);
  return minutes == "-1" || minutes == "-0" || element_text(info, 1) == "0";
}

namespace {
// The competition length in minutes, 0 for a text that is not a plain number.
int length_minutes(std::string_view length) { return static_cast<int>(text_integer(length)); }
}  // namespace

int sushi_unit(std::string_view length) { return rules::sushi_unit(length_minutes(length)); }

std::string total_reward_text(const std::vector<std::string>& info) {
  const std::string& prize = element_text(info, 1);
  if (element_text(info, 11) != "300") return dbreq::addComma(prize);
  // The division drops the remainder: a prize of 2509999 gives 250, followed by string 384.
  return dbreq::addComma(std::to_string(text_integer(prize) / 10000)) + string_text(384);
}

std::string leader_label(const std::string& country, const std::string& name, const std::string& score) {
  // The condition covers the whole label, so a name and score without a country still give just
  // "-".
  return country.empty() ? "-" : name + "  [" + score + "]";
}

std::string remain_text(const std::string& minutes) {
  constexpr int kMinutesPerHour = 60;
  const long long m = text_integer(minutes);
  // "59" stays in minutes, while "60" goes on to give 1 hour and 0 minutes. The original text is
  // shown here, not the parsed number.
  if (m < kMinutesPerHour) return minutes + string_text(273);
  // For "335", d1 becomes 335 / 60 = 5 and d2 becomes 335 % 60 = 35. The wording and the order of
  // the two stay with the translated string, which must contain both marks.
  return base::replace_all(base::replace_all(string_text(432), "d1", std::to_string(m / kMinutesPerHour)),
                           "d2", std::to_string(m % kMinutesPerHour));
}

// Element 13 is the place and element 12 the number of entrants: "-1" and "40" give "- / 40".
std::string entrants_text(const std::vector<std::string>& info) {
  const std::string& place = element_text(info, 13);
  return (place == "-1" ? std::string("-") : place) + " / " + element_text(info, 12);
}

}  // namespace game::lobby
