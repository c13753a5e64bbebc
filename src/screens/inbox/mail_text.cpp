// Mail messages by type.
#include "screens/inbox/mail_text.h"

#include "base/text.h"
#include "net/dbreq.h"
#include "screens/screen_texts.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::screens {
namespace {
// Composes a mail's message by choosing a localised template from the mail's type and putting
// coloured values in place of its "d1", "d2" and "d3" marks. The helpers cover the shapes that
// several types share, and mail_message maps each type to a helper and a string number. Ground
// names come from the shared map table, the other values from the mail itself.
constexpr const char* kGroundColor = "ffffff";
constexpr const char* kRankColor = "00ff00";
constexpr const char* kCoinColor = "FFC600";

// Returns an empty name for a map number outside the table; the negative test has to come before
// the cast to an unsigned index.
std::string ground_of(int map_no) {
  const auto& maps = variables.maplist;
  if (map_no < 0 || static_cast<std::size_t>(map_no) >= maps.size()) return {};
  return string_text(maps[static_cast<std::size_t>(map_no)].name);
}

// string 300, a blank and string n, all in the coin colour.
std::string line_with(int n) { return colored(kCoinColor, string_text(300) + " " + string_text(n)); }

// Template `n` takes the ground at "d1", the rank at "d2" and the coins at "d3", so a translation
// may put them in any order.
std::string with_ground_rank_coins(int n, const Mail& mail) {
  std::string text = base::replace_all(string_text(n), "d1", colored(kGroundColor, ground_of(mail.map_no)));
  text = base::replace_all(std::move(text), "d2", colored(kRankColor, mail.rank));
  return base::replace_all(std::move(text), "d3", colored(kCoinColor, dbreq::addComma(mail.coin)));
}

// Here "d1" stands for the coins, not the ground as in with_ground_rank_coins; a template must go
// with the helper its type uses.
std::string with_coins(int n, const Mail& mail) {
  return base::replace_all(string_text(n), "d1", colored(kCoinColor, dbreq::addComma(mail.coin)));
}
}  // namespace

std::optional<std::string> mail_message(const Mail& mail) {
  switch (mail.type) {
    case 2:
      return with_ground_rank_coins(280, mail);
    case 3:
      // Built from pieces, not from a template: string 300, a blank, the amount and string 301,
      // all in one colour.
      return colored(kCoinColor, string_text(300) + " " + dbreq::addComma(mail.coin) + string_text(301));
    case 4:
      return with_coins(302, mail);
    case 5:
      return line_with(186);
    case 6:
      return line_with(187);
    case 7:
      return line_with(298);
    case 8:
      return with_coins(311, mail);
    case 9:
      return with_coins(312, mail);
    case 10:
      return line_with(338);
    case 11:
      return line_with(339);
    case 12:
      return line_with(375);
    case 13:
      return line_with(376);
    case 14:
      return with_ground_rank_coins(383, mail);
    case 15:
      return with_ground_rank_coins(394, mail);
    case 16:
      return line_with(395);
    case 17: {
      const std::string text =
          base::replace_all(string_text(411), "d1", colored(kGroundColor, mail.send_user));
      // For this type the coin field goes in as it stands, without addComma, and in the rank
      // colour.
      return base::replace_all(text, "d2", colored(kRankColor, mail.coin));
    }
    default:
      // No message is not the same as an empty one: the caller leaves the row's text alone.
      return std::nullopt;
  }
}

}  // namespace game::screens
