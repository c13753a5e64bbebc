// Proving a catch: its trip record is replayed with the trip core, after its conditions are
// held against what the server knows of the player and the trip; the catch stands only as the
// replay lands it.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "rules/trip_record.h"
#include "server/core/account.h"
#include "server/core/tables.h"
#include "trip/trip_core.h"

namespace server::core {

// Why a record's conditions cannot be this player's trip, or "": another ground, gear other
// than the equipped, weather or a time slot no trip has, perks, nets, baits or a rod level the
// player does not have.
// `rank_bonus` is the player's ranking bonus now.
std::string conditions_refusal(const rules::TripRecord& record, const Account& trip, const GameTables& tables,
                               float rank_bonus, std::int64_t now_ms);

// The landing a record proves for a claim of `fish_no` at `size_cm`, or why it proves none.
// `credited` is how many of the record's landings were credited before.
struct ProvenLanding {
  trip::Landing landing;
  std::int64_t landings = 0;  // the record's landings, this one the last
};
std::variant<ProvenLanding, std::string> replay_catch(const rules::TripRecord& record,
                                                      const GameTables& tables, std::int64_t credited,
                                                      int fish_no, int size_cm);

}  // namespace server::core
