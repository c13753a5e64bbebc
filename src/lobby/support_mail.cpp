// Building the support mail address.
#include "lobby/support_mail.h"

#include "lobby/url_escape.h"

namespace game::lobby {

std::string support_mail_url(const SupportMailFacts& f) {
  const std::string rule(68, '-');
  const std::string subject = f.nickname + "'s requirement";
  // The leading line breaks leave room above the rule for the player's own words.
  const std::string body = "\n\n\n\n" + rule + "\nDevice Model : " + f.model + "\nDevice OS : " + f.os +
                           "\nReferer Code : " + f.user_index + "\n" + rule;
  // Mail programs may show a "+" literally, hence "%20" for spaces. The address itself goes in
  // unescaped.
  return "mailto:" + f.address + "?subject=" + url_escape(subject, Spaces::Percent20) +
         "&body=" + url_escape(body, Spaces::Percent20);
}

}  // namespace game::lobby
