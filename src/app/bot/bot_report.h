// What a bot run did: trips, casts and their results per ground, coins at the start and the
// end, species caught, simulated time and the gear bought and upgraded (with the trips played
// before it: 0 is with the starting coins); printed as one line per trip and one JSON summary.
// Catches are the server's figure: a fish the bot saw landed counts once the server's reply
// says it credited it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "net/session.h"

namespace app::bot {

// How a cast ended, as its result popup tells.
enum class CastResult { Caught, LineLost, Snagged, BaitStolen };

struct GroundTally {
  int trips = 0;
  int casts = 0;
  int landed = 0;   // success popups seen
  int caught = 0;   // catches the server credited
  int refused = 0;  // catches the server refused
};

struct BotReport {
  int trips = 0;
  int casts = 0;
  int landed = 0;       // success popups seen
  int caught = 0;       // catches the server credited
  int refused = 0;      // catches the server refused
  int unconfirmed = 0;  // landed, without the server's word (no reply yet, or an unmarked one)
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
  // The server's word on the catches sent, by ground: sets caught, refused and unconfirmed.
  void take_verdicts(const std::map<int, ::game::net::CatchVerdicts>& verdicts);
  // The one-line JSON summary.
  std::string summary_json() const;
};

}  // namespace app::bot
