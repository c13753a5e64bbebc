// Landed fish: the catch is checked against the tables and the trip, paired with its coin
// claim (the two requests may arrive in either order) and only then credited.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "data/fish_candidates.h"
#include "rules/trip_record.h"
#include "server/core/calendar.h"
#include "server/core/catch_replay.h"
#include "server/core/commands.h"
#include "server/core/inventory.h"
#include "server/core/lists.h"
#include "server/core/notices.h"
#include "server/core/rules.h"
#include "server/core/schedule.h"
#include "server/core/trips.h"
#include "server/core/wallet.h"

namespace server::core {
namespace {

// Target fish are counted per competition while one runs, otherwise per ground and clock hour, so
// the count starts again each hour. Ground 3 at 7,200,000 ms gives "m3:h2".
// cmd_competition_expand_info builds the same key to read the counts, so both must change
// together.
std::string stock_key(int map, std::int64_t now_ms) {
  auto running = running_competition(map, now_ms);
  if (running) return running->key;
  return "m" + std::to_string(map) + ":h" + std::to_string(now_ms / kHourMs);
}

// True when the fish choice could have offered `fish` on `ground` to the account's equipped
// rod, float, sinker and line depth (the game's own candidate filter decides).
bool can_bite_on(const GameTables& t, const Account& a, std::int64_t ground, const game::FishItem& fish) {
  // Negative rows are rejected before the cast, which would otherwise turn them into huge indexes.
  auto in = [](std::int64_t row, std::size_t size) {
    return row >= 0 && static_cast<std::size_t>(row) < size;
  };
  if (!in(ground, t.maps.size()) || !in(a.rod_index, t.rods.size()) || !in(a.float_index, t.floats.size()) ||
      !in(a.weight_index, t.weights.size()))
    return false;
  const data::RigReach reach =
      data::rig_reach(static_cast<int>(ground), t.rods[static_cast<std::size_t>(a.rod_index)],
                      t.floats[static_cast<std::size_t>(a.float_index)],
                      t.weights[static_cast<std::size_t>(a.weight_index)], static_cast<float>(a.waterlevel));
  return data::can_bite_within(fish, t.maps[static_cast<std::size_t>(ground)], reach);
}

// Why a trip record cannot belong to the catch it came with on `trip`, or nullopt. The record
// must carry the trip's seed, end in a landing, and cover no more simulated time than has
// passed on the wall since the seed was drawn (a fast client gains nothing by running trips
// in parallel).
std::optional<std::string> record_refusal_reason(const rules::TripRecord& record, const Account& trip,
                                                 std::int64_t now_ms) {
  if (trip.trip_seed == 0 || record.seed != static_cast<std::uint64_t>(trip.trip_seed))
    return "a trip record with another trip's seed";
  if (record.inputs.empty() || record.inputs.back().kind != rules::TripInputKind::Landed)
    return "a trip record that does not end in a landing";
  const std::int64_t from_ms = trip.trip_seed_ms > 0 ? trip.trip_seed_ms : trip.trip_started_ms;
  const double wall_s = static_cast<double>(now_ms - from_ms + kRecordClockSlackMs) / 1000.0;
  if (record.simulated_s() > wall_s) return "a trip record whose clock runs ahead of the wall";
  return std::nullopt;
}

// Builds the comma-separated line that cmd_recently_record later sends back unchanged, so the
// order of the fields here is the order in that reply.
void add_record(Ctx& ctx, const Account& a, const game::FishItem& fish, std::size_t fish_row,
                std::int64_t size, std::int64_t points, std::int64_t map) {
  const Gear g = Gear::of(a, ctx.tables);
  // The word and its color count only while their time runs; afterwards "0" and the default color
  // fill their places, so the number of fields stays the same.
  const bool word = a.word_until_ms > ctx.now_ms && !a.vip_word.empty();
  const std::int64_t rod_lv = static_cast<std::size_t>(a.rod_index) < g.rod_levels.size()
                                  ? g.rod_levels[static_cast<std::size_t>(a.rod_index)]
                                  : 1;
  std::string line = format_date_time(ctx.now_ms) + "," + a.nickname + "," + std::to_string(fish_row) + "," +
                     std::to_string(size) + "," + std::to_string(points) + "," + std::to_string(map) + "," +
                     std::to_string(a.rod_index) + "," + std::to_string(a.waterlevel) + "," +
                     std::to_string(a.float_index) + "," + std::to_string(a.weight_index) + "," +
                     std::to_string(a.hook_index) + "," + std::to_string(rod_lv) + "," +
                     (word ? a.vip_word : std::string("0")) + "," +
                     (word ? a.vip_color : std::string("D9D9D9"));
  (void)fish;
  // The account and the time form the key, so a second record for the same account in the same
  // millisecond is dropped without an error.
  ctx.tx.exec(
      "INSERT INTO records (account_id, at_ms, line) VALUES ($1, $2, $3) ON CONFLICT (account_id, at_ms) DO "
      "NOTHING",
      {a.id, ctx.now_ms, line});
}

// Credits a paired catch and claim, or refuses the claim.
void settle_pair(Ctx& ctx, Account& a, std::string_view command) {
  const std::int64_t points = a.claim_points;
  const std::int64_t map = a.claim_map;
  a.catch_open = 0;
  a.claim_open = 0;
  ctx.changed();
  if (map != a.trip_map) {
    // The catch belongs to the trip's ground: its stock, records and standings are that one's.
    record_refusal(
        ctx, command, "a coin claim for another ground than the trip's",
        "claimed for ground " + std::to_string(map) + ", the trip is on " + std::to_string(a.trip_map));
    return;
  }
  if (points > a.catch_max_points) {
    record_refusal(ctx, command, "points above what the catch can score",
                   "claimed " + std::to_string(points) + ", at most " + std::to_string(a.catch_max_points));
    return;
  }
  change_balance(ctx, a, Currency::coin, points, "catch");
  auto row = ctx.tables.fish_row(static_cast<int>(a.catch_fish));
  if (row) add_record(ctx, a, ctx.tables.fish[*row], *row, a.catch_size, points, map);
  if (rules::is_competition_fish(static_cast<int>(a.catch_fish))) {
    ctx.tx.exec(
        "INSERT INTO fish_stock (stock_key, fish_no, caught) VALUES ($1, $2, 1) "
        "ON CONFLICT (stock_key, fish_no) DO UPDATE SET caught = fish_stock.caught + 1",
        {stock_key(static_cast<int>(map), ctx.now_ms), a.catch_fish});
  }
  auto running = running_competition(static_cast<int>(map), ctx.now_ms);
  if (running && a.trip_map == map && a.trip_comp == running->key) {
    count_competition_catch(ctx, a, *running, points);
    announce_credited_catch(ctx, a);
  }
}

}  // namespace

void record_refusal(Ctx& ctx, std::string_view command, std::string_view reason, std::string_view detail) {
  ctx.events.refusals.emplace_back(reason);
  // A few rows an hour per account for review; beyond that a refusal is only counted.
  const std::int64_t account = ctx.account ? ctx.account->id : 0;
  auto logged = ctx.tx.query_one(
      "SELECT COUNT(*) FROM (SELECT 1 FROM refused_catches WHERE account_id = $1 AND at_ms > $2 LIMIT $3) "
      "logged",
      {account, ctx.now_ms - kHourMs, std::int64_t{ctx.limits.refusals_logged_per_hour}});
  if (logged && logged->integer(0) >= ctx.limits.refusals_logged_per_hour) {
    ctx.tx.exec(
        "INSERT INTO refusal_counts (account_id, hour_ms, refused) VALUES ($1, $2, 1) "
        "ON CONFLICT (account_id, hour_ms) DO UPDATE SET refused = refusal_counts.refused + 1",
        {account, ctx.now_ms - ctx.now_ms % kHourMs});
    return;
  }
  ctx.tx.exec(
      "INSERT INTO refused_catches (account_id, at_ms, command, reason, detail) VALUES ($1, $2, $3, $4, $5)",
      {ctx.account ? ctx.account->id : std::int64_t{0}, ctx.now_ms, std::string(command), std::string(reason),
       std::string(detail)});
}

std::string cmd_update_catched_fish(Ctx& ctx, const CatchRequest& req) {
  Account& a = ctx.player();
  const GameTables& t = ctx.tables;
  const int fish_no = req.fish_no;
  const int size = req.fish_size;
  Gear g = Gear::of(a, t);
  auto reply = [&] { return join_counts(g.hooks); };
  auto refuse = [&](std::string_view reason) {
    record_refusal(ctx, "update_catched_fish", reason,
                   "fish " + std::to_string(fish_no) + ", " + std::to_string(size) + " cm");
    ctx.events.catch_credited = false;
    return reply();
  };
  auto row = t.fish_row(fish_no);
  if (!row) return refuse("no such fish");
  const game::FishItem& fish = t.fish[*row];
  if (size < fish.length_min || size > max_size(fish, a.perk2_until_ms > ctx.now_ms))
    return refuse("size outside what the species reaches");
  if (a.catch_ms > 0 && ctx.now_ms - a.catch_ms < kMinCatchIntervalMs && ctx.now_ms >= a.catch_ms)
    return refuse("catches closer together than a cast takes");
  Account trip = a;  // the trip this catch belongs to (a free one may open with it)
  if (!ensure_trip(trip, ctx.now_ms)) return refuse("more catches than baits on this trip");
  if (trip.trip_started_ms == a.trip_started_ms && trip.trip_seq == a.trip_seq &&
      ctx.now_ms - a.trip_started_ms < kMinCatchIntervalMs && ctx.now_ms >= a.trip_started_ms)
    return refuse("a catch sooner after the trip began than a cast takes");
  if (!can_bite_on(t, a, trip.trip_map, fish))
    return refuse("the fish cannot bite on this ground at the equipped depth with the equipped gear");
  // The catch stands as the replay of its trip record lands it.
  std::optional<ProvenLanding> proven;
  if (req.trip_record) {
    std::string error;
    const auto record = rules::decode_trip_record(*req.trip_record, &error);
    if (!record) throw BadRequest("trip_record: " + error);
    if (auto reason = record_refusal_reason(*record, trip, ctx.now_ms)) return refuse(*reason);
    const std::string bonus = rank_bonus(ctx, a);
    const std::string why = conditions_refusal(*record, trip, t, std::stof(bonus), ctx.now_ms);
    if (!why.empty()) return refuse(why);
    auto replay = replay_catch(*record, t, trip.trip_landings, fish_no, size);
    if (auto* reason = std::get_if<std::string>(&replay)) return refuse(*reason);
    proven = std::get<ProvenLanding>(replay);
  } else if (!ctx.limits.unrecorded_catches) {
    return refuse("a catch without its trip record");
  }
  a.trip_seq = trip.trip_seq;
  a.trip_map = trip.trip_map;
  a.trip_comp = trip.trip_comp;
  a.trip_baits_used = trip.trip_baits_used;
  a.trip_notices = trip.trip_notices;
  a.trip_started_ms = trip.trip_started_ms;
  a.trip_seed = trip.trip_seed;
  a.trip_seed_ms = trip.trip_seed_ms;
  a.trip_landings = proven ? proven->landings : trip.trip_landings;

  // The catch stands: count off the hook used (never the free hook 0), keep the best size.
  std::int64_t hook = a.hook_index;
  if (hook < 0 || static_cast<std::size_t>(hook) >= g.hooks.size()) hook = kFallbackHook;
  if (hook != kFallbackHook) {
    if (g.hooks[static_cast<std::size_t>(hook)] >= 1)
      g.hooks[static_cast<std::size_t>(hook)] -= 1;
    else
      hook = kFallbackHook;  // none of that hook left: it fished as the plain hook
  }
  std::vector<std::int64_t> best = parse_counts(a.best_sizes, t.fish.size());
  best[*row] = std::max<std::int64_t>(best[*row], size);
  a.best_sizes = join_counts(best);
  g.store_into(a);
  a.trip_baits_used += 1;
  a.catch_fish = fish_no;
  a.catch_size = size;
  a.catch_max_points = proven ? proven->landing.points : max_points(t, fish, size, hook);
  a.catch_ms = ctx.now_ms;
  a.catch_open = 1;
  ctx.changed();
  if (a.claim_open && ctx.now_ms - a.claim_ms <= kClaimWindowMs) settle_pair(ctx, a, "update_coin");
  ctx.events.catch_credited = true;
  return reply();
}

std::string cmd_trip_seed(Ctx& ctx, const TripRequest& req) {
  Account& a = ctx.player();
  const int map = req.map_no;
  // The beginner ground sends no entry: a scene that starts with a full set of baits there
  // starts a new free trip, as update_reward does for ground 0. Elsewhere the trip is the one
  // update_reward opened.
  if (map == rules::kBeginnerGround && req.bait >= kBaitsPerTrip)
    open_trip(a, map, "", ctx.now_ms);
  else
    ensure_trip(a, ctx.now_ms);
  // Each visit has its own seed: a record of an earlier visit lands nothing.
  draw_trip_seed(a, ctx.now_ms);
  ctx.changed();
  return std::to_string(a.trip_seed);
}

std::string cmd_update_coin(Ctx& ctx, const UpdateCoinRequest& req) {
  Account& a = ctx.player();
  const int points = req.fish_point;
  const int map = req.map_no;
  if (points < 0) {
    record_refusal(ctx, "update_coin", "negative points", std::to_string(points));
    return "0";
  }
  a.claim_points = points;
  a.claim_map = map;
  a.claim_ms = ctx.now_ms;
  a.claim_open = 1;
  ctx.changed();
  if (a.catch_open && ctx.now_ms - a.catch_ms <= kClaimWindowMs) {
    const std::int64_t ceiling = a.catch_max_points;
    settle_pair(ctx, a, "update_coin");
    return points <= ceiling ? "1" : "0";
  }
  return "1";  // waits for its catch
}

std::string cmd_catched_fish(Ctx& ctx) {
  return join_counts(parse_counts(ctx.player().best_sizes, ctx.tables.fish.size()));
}

std::string cmd_update_finish(Ctx& ctx) {
  ctx.player().beginner_check = "1";
  ctx.changed();
  return "1";
}

std::string cmd_boat_remain_time(Ctx& ctx) {
  const std::int64_t wait = boat_opens_in_ms(ctx.now_ms);
  return std::to_string(wait / kDayMs) + ":" + std::to_string(wait % kDayMs / kHourMs) + ":" +
         std::to_string(rules::kBoatFee);
}

std::string cmd_recently_record(Ctx& ctx) {
  auto rows =
      ctx.tx.query("SELECT line FROM records ORDER BY at_ms DESC LIMIT $1", {std::int64_t{kRecordsShown}});
  std::string reply;
  // Each line ends with ";", the last one too, and with no records the reply is empty.
  for (const auto& r : rows) reply += r.text(0) + ";";
  return reply;
}

}  // namespace server::core
