// Tallies and the JSON summary of a bot run.
#include "app/bot/bot_report.h"

#include <nlohmann/json.hpp>

namespace app::bot {

// Called once per answered result popup. Trips are not touched here, as BotPlayer::lobby raises
// them when a trip starts.
void BotReport::count(int ground, CastResult result) {
  ++casts;
  // The first cast on a ground with no entry yet creates a zeroed tally.
  GroundTally& g = grounds[ground];
  ++g.casts;
  switch (result) {
    case CastResult::Caught:
      ++caught, ++g.caught;
      break;
    // The three failures are kept only as run totals; a ground's own failures show only as its
    // casts minus its caught.
    case CastResult::LineLost:
      ++line_lost;
      break;
    case CastResult::Snagged:
      ++snagged;
      break;
    case CastResult::BaitStolen:
      ++bait_stolen;
      break;
  }
}

std::string BotReport::summary_json() const {
  nlohmann::json j;
  j["trips"] = trips;
  j["casts"] = casts;
  j["caught"] = caught;
  j["line_lost"] = line_lost;
  j["snagged"] = snagged;
  j["bait_stolen"] = bait_stolen;
  j["coins_start"] = coins_start;
  j["coins_end"] = coins_end;
  j["species"] = species.size();
  j["game_seconds"] = game_seconds;
  // An unset trip is written as null, so the key is present either way and differs from 0, a
  // purchase before the first trip.
  j["first_purchase_trip"] = first_purchase_trip ? nlohmann::json(*first_purchase_trip) : nlohmann::json();
  j["first_upgrade_trip"] = first_upgrade_trip ? nlohmann::json(*first_upgrade_trip) : nlohmann::json();
  // Starting from an array makes an empty list print as [] and not null; the pair (2, "d:1")
  // becomes {"item":"d:1","trip":2}.
  auto events = [](const std::vector<std::pair<int, std::string>>& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [trip, row] : list) out.push_back({{"trip", trip}, {"item", row}});
    return out;
  };
  j["bought"] = events(bought);
  j["upgraded"] = events(upgraded);
  j["assist_gear"] = events(assist_gear);
  j["assists_collected"] = assists_collected;
  // JSON keys are strings, so ground 10 is written under "10"; with no grounds this stays {}.
  nlohmann::json per_ground = nlohmann::json::object();
  for (const auto& [ground, t] : grounds)
    per_ground[std::to_string(ground)] = {{"trips", t.trips}, {"casts", t.casts}, {"caught", t.caught}};
  j["grounds"] = per_ground;
  return j.dump();
}

}  // namespace app::bot
