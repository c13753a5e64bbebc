// What a scripted client earns in one hour of the server's clock on ground 6 with the starting
// rig, as the server's balance says, three ways: claiming the best fish the tables allow every
// 7 s without a trip record; the same claims with a forged record (the visit's seed, a cast and
// a landing 350 steps later); and the best the replay lets a client earn, an angler that plays
// each visit's seed with the trip core itself and claims what it lands (a perfect bot).
// Run: build/default/bench/server/catch_attack [--minutes N]   (SQLite, and PostgreSQL when
// SALTLINE_BENCH_PG_URL is set)
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench_server.h"
#include "data/fish_candidates.h"
#include "rules/catch_rules.h"
#include "server/core/rules.h"
#include "trip/trip_player.h"

namespace {

using namespace server;
using namespace server::bench;

constexpr int kGround = 6;
constexpr std::int64_t kCycleMs = 7000;

struct Outcome {
  std::int64_t claims = 0, credited = 0, points = 0, coins = 0;
};

struct Attack {
  std::atomic<std::int64_t> now{kNowMs};
  Game game;
  explicit Attack(const std::string& url) : game(url, [this] { return now.load(); }) {
    // Every ground open and coins for the entry fees.
    game.conn->run(store::TxKind::write, [&](store::Tx& tx) {
      std::string sizes;
      for (std::size_t i = 0; i < game.tables.fish.size(); ++i) sizes += (i ? "," : "") + std::string("30");
      tx.exec("UPDATE accounts SET best_sizes = $1, coins = 10000000 WHERE id = $2",
              {sizes, std::stoll(game.no)});
    });
  }
  std::string call(int command, std::map<std::string, std::string> fields) {
    fields["command"] = std::to_string(command);
    fields["version"] = core::kProtocolVersion;
    fields["no"] = game.no;
    return game.call(fields).body;
  }
  std::int64_t coins() {
    std::int64_t c = 0;
    game.conn->run(store::TxKind::read, [&](store::Tx& tx) {
      c = tx.query_one("SELECT coins FROM accounts WHERE id = $1", {std::stoll(game.no)})->integer(0);
    });
    return c;
  }
  // The reasons of the refusals kept for review, "reason: n; ...".
  std::string reasons() {
    std::string out;
    game.conn->run(store::TxKind::read, [&](store::Tx& tx) {
      for (const auto& row :
           tx.query("SELECT reason, COUNT(*) FROM refused_catches WHERE account_id = $1 GROUP BY "
                    "reason ORDER BY reason",
                    {std::stoll(game.no)}))
        out += row.text(0) + ": " + std::to_string(row.integer(1)) + "; ";
    });
    return out;
  }
  std::int64_t refused() {
    std::int64_t n = 0;
    game.conn->run(store::TxKind::read, [&](store::Tx& tx) {
      // A few rows an hour are kept for review; the rest are only counted.
      const std::int64_t id = std::stoll(game.no);
      n = tx.query_one("SELECT COUNT(*) FROM refused_catches WHERE account_id = $1", {id})->integer(0) +
          tx.query_one("SELECT COALESCE(SUM(refused), 0) FROM refusal_counts WHERE account_id = $1", {id})
              ->integer(0);
    });
    return n;
  }
  // One catch and its claim; the coins it raised the balance by.
  std::int64_t claim(int fish, int size, int points, const std::string* record) {
    std::map<std::string, std::string> c{{"fish_no", std::to_string(fish)},
                                         {"fish_size", std::to_string(size)}};
    if (record) c["trip_record"] = *record;
    const std::int64_t before = coins();
    call(22, c);
    call(2, {{"fish_point", std::to_string(points)}, {"map_no", std::to_string(kGround)}});
    return coins() - before;
  }
};

// The fish of ground 6 whose largest size scores most on the plain hook and that the tables let
// bite there with the starting rig: the best claim the checks before the replay allow.
struct BestClaim {
  int fish = 0, size = 0, points = 0;
};
BestClaim best_claim(const core::GameTables& t) {
  BestClaim best;
  const data::RigReach reach =
      data::rig_reach(kGround, t.rods.at(core::kStartRod), t.floats.at(core::kFallbackFloat),
                      t.weights.at(core::kFallbackWeight), core::kStartWaterlevel);
  for (const game::FishItem& f : t.fish) {
    if (!data::can_bite_within(f, t.maps.at(kGround), reach)) continue;
    const int points = rules::catch_points(f.fish_rank, static_cast<float>(f.length_max), 1);
    if (points > best.points) best = {f.index, f.length_max, points};
  }
  return best;
}

rules::TripConditions conditions() {
  rules::TripConditions c;
  c.ground = kGround;
  c.wind_speed = 3;
  c.tide_power = 6;
  c.now_time = 6;
  c.base_bait = 5;
  c.nets = static_cast<int>(core::kStartNets);
  return c;
}

const rules::CastGear kRig{core::kStartWaterlevel, core::kStartRod, core::kFallbackFloat,
                           core::kFallbackWeight, core::kFallbackHook};

Outcome run(const std::string& url, const std::string& how, std::int64_t minutes) {
  Attack a(url);
  const BestClaim best = best_claim(a.game.tables);
  const std::int64_t start_coins = a.coins(), start_refused = a.refused(), end_ms = kNowMs + minutes * 60000;
  Outcome o;
  while (a.now < end_ms) {
    // update_reward opens a fresh trip of five baits at any time: one for each visit.
    a.call(8, {{"map_no", std::to_string(kGround)}});
    const std::string seed = a.call(39, {{"map_no", std::to_string(kGround)}, {"bait", "5"}});
    std::int64_t credited = 0;
    if (how == "plain") {
      a.now += kCycleMs;
      credited = a.claim(best.fish, best.size, best.points, nullptr);
    } else if (how == "forged") {
      a.now += kCycleMs;
      rules::TripRecord r;
      r.seed = std::stoull(seed);
      r.conditions = conditions();
      r.inputs = {{0, rules::TripInputKind::Cast, kRig}, {350, rules::TripInputKind::Landed, {}}};
      const std::string text = rules::encode_trip_record(r);
      credited = a.claim(best.fish, best.size, best.points, &text);
    } else {
      const trip::PlayedTrip p = trip::play_until_landing(trip::trip_tables_of(a.game.tables), conditions(),
                                                          std::stoull(seed), kRig);
      a.now += static_cast<std::int64_t>(p.record.simulated_s() * 1000) + 500;
      if (p.landing) {
        const std::string text = rules::encode_trip_record(p.record);
        credited = a.claim(p.landing->fish_no, p.landing->size, p.landing->points, &text);
      }
    }
    ++o.claims;
    o.credited += credited > 0 ? 1 : 0;
    o.points += credited;
  }
  o.coins = a.coins() - start_coins;
  std::printf(
      "%-10s %-8s (best claim: fish %d, %d cm, %d points) %lld claims, %lld credited for %lld coins, %lld "
      "refused; balance %+lld after entry fees, in %lld min\n",
      url.substr(0, url.find(':')).c_str(), how.c_str(), best.fish, best.size, best.points,
      static_cast<long long>(o.claims), static_cast<long long>(o.credited), static_cast<long long>(o.points),
      static_cast<long long>(a.refused() - start_refused), static_cast<long long>(o.coins),
      static_cast<long long>(minutes));
  std::printf("  refusals kept for review: %s\n", a.reasons().c_str());
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  std::int64_t minutes = 60;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--minutes") == 0 && i + 1 < argc) {
      minutes = std::stoll(argv[++i]);
    } else {
      std::printf(
          "usage: catch_attack [--minutes N]\n  %s\n",
          "Claims catches for N minutes of the server's clock (default 60) three ways and prints what "
          "the server credited.");
      return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
    }
  }
  for (const std::string backend : {"sqlite", "postgresql"}) {
    for (const std::string how : {"plain", "forged", "replayed"}) {
      ScratchDatabase db(backend, "catch_attack_" + how);  // a fresh player each way
      if (!db.url().empty()) run(db.url(), how, minutes);
    }
  }
  return 0;
}
