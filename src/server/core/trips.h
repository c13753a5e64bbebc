// A player's trip: five baits on one ground, opened by update_reward (or by itself on the
// beginner ground), with the seed the server draws for it when it opens. The seed is the
// trip's random source in the game and in the server's replay, so no player can pick one.
#pragma once

#include <cstdint>
#include <string>

#include "server/core/account.h"

namespace server::core {

// Opens a new trip on `map` (competition key `comp`, "" for none) with a fresh seed.
void open_trip(Account& a, std::int64_t map, const std::string& comp, std::int64_t now_ms);

// A fresh seed: 63 random bits (a positive BIGINT on both databases), never 0.
std::int64_t new_trip_seed();
// A new seed for the trip (a visit to the fishing scene): records of the one before are void.
void draw_trip_seed(Account& a, std::int64_t now_ms);
// The rig equipped, as trip_seed_rig keeps it: "DEPTH.ROD.FLOAT.SINKER.HOOK".
std::string seed_rig(const Account& a);
// From now on new_trip_seed() follows a fixed sequence from `start` (scripted game runs only).
void use_trip_seed_sequence(std::uint64_t start);

// A free trip starts on its own (the beginner ground sends no entry) when none is open, or
// when the last one is used up and has lasted long enough for its baits. False when the
// trip is used up and too young to renew; true when a trip is open (perhaps a new one).
bool ensure_trip(Account& a, std::int64_t now_ms);

}  // namespace server::core
