// What a bot run did: trips, casts and their results per ground, coins at the start and the
// end, species caught, simulated time and the gear bought and upgraded (with the trips played
// before it: 0 is with the starting coins); printed as one line per trip and one JSON summary.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace app::bot {

// How a cast ended, as its result popup tells.
enum class CastResult { Caught, LineLost, Snagged, BaitStolen };

struct GroundTally {
  int trips = 0;
  int casts = 0;
  int caught = 0;
};

struct BotReport {
  int trips = 0;
  int casts = 0;
  int caught = 0;
  int line_lost = 0;
  int snagged = 0;
  int bait_stolen = 0;
  long long coins_start = 0;
  long long coins_end = 0;
  std::set<std::string> species;  // names of the fish landed
  double game_seconds = 0;
  std::optional<int> first_purchase_trip;
  std::optional<int> first_upgrade_trip;
  // Rows bought, rods upgraded and gear an assist brought (a spare rod, a float, a sinker),
  // each with the number of trips played before it ("a:2").
  std::vector<std::pair<int, std::string>> bought, upgraded, assist_gear;
  int assists_collected = 0;  // assist rewards collected
  std::map<int, GroundTally> grounds;

  void count(int ground, CastResult result);
  // The one-line JSON summary.
  std::string summary_json() const;
};

}  // namespace app::bot
