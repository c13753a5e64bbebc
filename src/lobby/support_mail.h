// The support mail: a mailto address with the player's name in the subject and the device in
// the body, so support can tell who writes and from what.
#pragma once

#include <string>

namespace game::lobby {

struct SupportMailFacts {
  std::string address;  // the support address (a setting)
  std::string nickname;
  std::string model;       // device model
  std::string os;          // operating system
  std::string user_index;  // the player's account number
};

// "mailto:" + address + "?subject=" + S + "&body=" + B; S is nickname + "'s requirement", B four
// line breaks, 68 "-", the model, OS and account lines, 68 "-"; both percent-encoded with
// spaces as "%20".
std::string support_mail_url(const SupportMailFacts& facts);

}  // namespace game::lobby
