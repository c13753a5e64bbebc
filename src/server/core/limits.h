// The server's abuse limits, each a setting (docs/server-rules.md names the option of each):
// account creation per client address, the friend-code bonus, chat and refusal floods.
#pragma once

#include <cstdint>

namespace server::core {

struct Limits {
  // New accounts one client address may create per hour.
  int signups_per_address_hour = 60;
  // Friend-code bonuses one code owner may receive per UTC day (each buyer pays one at most).
  int friend_bonuses_per_day = 10;
  // Chat lines one account may post per minute.
  int chat_lines_per_minute = 6;
  // Refused catches and claims recorded one row each per account and hour; beyond that they
  // are only counted.
  int refusals_logged_per_hour = 20;
  // Credit a catch that comes without a trip record (a client older than records), checked
  // only against the tables and the trip. Off: such a catch is refused and only replayed
  // catches count.
  bool unrecorded_catches = false;
};

inline constexpr Limits kDefaultLimits{};

}  // namespace server::core
