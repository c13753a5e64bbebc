// The competition schedule: a pure function of the ground and the time, so every server
// instance agrees on which competition runs where without sharing memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server::core {

struct Competition {
  int map = 0;
  int length_min = 0;
  std::int64_t start_ms = 0, end_ms = 0;
  int kind = 0;     // 0: points add up; 1: the best single fish counts
  int group = 0;    // fish group 1..4 whose sizes count more, 0 none
  std::string key;  // "m<ground>:<start ms>"
};

// The competition running on ground `map` at `now_ms`, if any (never on ground 0).
std::optional<Competition> running_competition(int map, std::int64_t now_ms);
// The competition of `map` that starts at `start_ms` (to recompute one from its key).
Competition competition_at(int map, std::int64_t start_ms);
// Milliseconds until the boat ground's next competition starts (0 while one runs).
std::int64_t boat_opens_in_ms(std::int64_t now_ms);

}  // namespace server::core
