// Tallies and the JSON summary of a bot run.
#include "app/bot/bot_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace app::bot {

// Landed rises here on the popup alone; caught is left to take_verdicts, so a catch stays out of
// it until the server's reply is read.
void BotReport::count(int ground, CastResult result) {
  ++casts;
  GroundTally& g = grounds[ground];
  ++g.casts;
  switch (result) {
    case CastResult::Caught:
      ++landed, ++g.landed;
      break;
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

// Totals are rebuilt from the whole map on each call, so calling it every frame never counts a
// verdict twice.
void BotReport::take_verdicts(const std::map<int, ::game::net::CatchVerdicts>& verdicts) {
  caught = refused = 0;
  // Clears grounds absent from the map too, while their trips, casts and landed stay.
  for (auto& [ground, g] : grounds) g.caught = g.refused = 0;
  for (const auto& [ground, v] : verdicts) {
    GroundTally& g = grounds[ground];
    g.caught = v.credited;
    g.refused = v.refused;
    caught += v.credited;
    refused += v.refused;
  }
  // With 5 landed, 3 credited and 1 refused, 1 is unconfirmed; the floor keeps it from going
  // negative when verdicts outnumber popups.
  unconfirmed = std::max(0, landed - caught - refused);
}

std::string BotReport::summary_json() const {
  nlohmann::json j;
  j["trips"] = trips;
  j["casts"] = casts;
  j["caught"] = caught;
  j["landed"] = landed;
  j["refused"] = refused;
  j["unconfirmed"] = unconfirmed;
  j["line_lost"] = line_lost;
  j["snagged"] = snagged;
  j["bait_stolen"] = bait_stolen;
  j["coins_start"] = coins_start;
  j["coins_end"] = coins_end;
  j["species"] = species.size();
  j["game_seconds"] = game_seconds;
  // Tests presence, not value: a purchase before the first trip prints 0, none prints null.
  j["first_purchase_trip"] = first_purchase_trip ? nlohmann::json(*first_purchase_trip) : nlohmann::json();
  j["first_upgrade_trip"] = first_upgrade_trip ? nlohmann::json(*first_upgrade_trip) : nlohmann::json();
  auto events = [](const std::vector<std::pair<int, std::string>>& list) {
    // Starting as an array makes an empty list print [] instead of null.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [trip, row] : list) out.push_back({{"trip", trip}, {"item", row}});
    return out;
  };
  j["bought"] = events(bought);
  j["upgraded"] = events(upgraded);
  j["assist_gear"] = events(assist_gear);
  j["assists_collected"] = assists_collected;
  nlohmann::json per_ground = nlohmann::json::object();
  // Keys are text and sort that way, so "10" comes before "2".
  for (const auto& [ground, t] : grounds)
    per_ground[std::to_string(ground)] = {
        {"trips", t.trips}, {"casts", t.casts}, {"caught", t.caught}, {"refused", t.refused}};
  j["grounds"] = per_ground;
  return j.dump();
}

}  // namespace app::bot
