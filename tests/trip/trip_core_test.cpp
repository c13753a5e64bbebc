// The trip core on the shipped tables: a trip played to a landing replays to the very same
// landing (fish, size, points, step), the seed decides the trip, and a record changed to claim
// what was not played (a landing with no fight, inputs the trip could not take, a landing at
// another step, another seed) lands nothing.
#include <gtest/gtest.h>

#include <set>

#include "base/resources.h"
#include "trip/trip_player.h"
#include "trip/trip_replay.h"

namespace {

using rules::TripInputKind;

// The bundle is a function-local static, so the tables load on the first call only and stay alive
// until the program ends. Later calls just build a new TripTables from the same bundle.
trip::TripTables trip_tables() {
  static const data::TableBundle bundle = trip::load_trip_tables(base::Resources::from_environment());
  return trip::trip_tables_of(bundle);
}

// Everything but the ground is held fixed here, so trips in these tests differ only by ground,
// seed and the number of landings asked for.
rules::TripConditions on_ground(int ground) {
  rules::TripConditions c;
  c.ground = ground;
  c.wind_speed = 3.5f;
  c.tide_power = 6.25f;
  c.now_time = 4;
  c.base_bait = 5;
  return c;
}

// The starting rig: rod 0, float 3, sinker 2, 3 m, the plain hook.
constexpr rules::CastGear kStartingRig{3, 0, 3, 2, 0};

// Three grounds by three seeds make nine trips. Each is replayed twice, once from the record in
// memory and once after encoding and decoding it, and both must give the landing that was played.
TEST(TripReplay, APlayedTripReplaysToTheSameLanding) {
  for (int ground : {0, 3, 6}) {
    for (std::uint64_t seed : {1u, 77u, 9001u}) {
      const trip::PlayedTrip played =
          trip::play_until_landing(trip_tables(), on_ground(ground), seed, kStartingRig);
      // An ASSERT, not an EXPECT, because played.landing is dereferenced below and must hold a
      // value by then.
      ASSERT_TRUE(played.landing) << "ground " << ground << " seed " << seed << ": nothing landed";
      const trip::ReplayResult replay = trip::replay_trip(trip_tables(), played.record);
      // The message dereferences the refusal, which works because gtest evaluates the streamed
      // part only when the assertion fails, and here that means a refusal is present.
      ASSERT_FALSE(replay.refusal) << *replay.refusal << " (ground " << ground << ")";
      ASSERT_FALSE(replay.landings.empty());
      const trip::Landing& got = replay.landings.back();
      EXPECT_EQ(got.fish_no, played.landing->fish_no);
      EXPECT_EQ(got.size, played.landing->size);
      EXPECT_EQ(got.points, played.landing->points);
      EXPECT_EQ(got.step, played.landing->step);
      // And through the record's text, as the server reads it.
      const auto decoded = rules::decode_trip_record(rules::encode_trip_record(played.record));
      ASSERT_TRUE(decoded);
      const trip::ReplayResult again = trip::replay_trip(trip_tables(), *decoded);
      ASSERT_FALSE(again.refusal);
      EXPECT_EQ(again.landings.back().size, got.size);
    }
  }
}

// Each entry of `carried` is a count of inputs. Cutting the full record to that count must replay
// to the catches so far: one landing for the first entry, two for the second, three for the third.
TEST(TripReplay, EachCatchOfAVisitCarriesTheRecordUpToItsLanding) {
  const trip::PlayedTrip played = trip::play_until_landing(trip_tables(), on_ground(3), 31, kStartingRig, 3);
  ASSERT_EQ(played.carried.size(), 3u) << "three fish in one visit";
  std::vector<trip::Landing> landed;
  for (std::size_t n : played.carried) {
    rules::TripRecord r = played.record;
    // Shortening keeps the first n inputs, and the seed, conditions and gear stay those of the
    // whole visit.
    r.inputs.resize(n);
    const trip::ReplayResult replay = trip::replay_trip(trip_tables(), r);
    ASSERT_FALSE(replay.refusal) << *replay.refusal;
    // `landed` still holds the landings of the previous, shorter record, so the new replay must
    // have exactly one more. The loop below then checks that the earlier ones kept their steps.
    ASSERT_EQ(replay.landings.size(), landed.size() + 1) << "the catches before it, and this one";
    for (std::size_t k = 0; k < landed.size(); ++k) EXPECT_EQ(replay.landings[k].step, landed[k].step);
    // After the last pass this holds all three landings, and its last one is compared with the
    // landing the player reported.
    landed = replay.landings;
  }
  EXPECT_EQ(landed.back().size, played.landing->size);
  EXPECT_NE(played.record.inputs.size(), played.carried.front()) << "later catches carry longer records";
}

// The set drops repeated (step, size) pairs, so its size counts distinct outcomes. Eight seeds
// must give at least six, which leaves room for two chance repeats.
TEST(TripReplay, TheSeedDecidesTheTrip) {
  std::set<std::pair<std::int64_t, int>> outcomes;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const trip::PlayedTrip played = trip::play_until_landing(trip_tables(), on_ground(3), seed, kStartingRig);
    ASSERT_TRUE(played.landing);
    outcomes.insert({played.landing->step, played.landing->size});
  }
  EXPECT_GE(outcomes.size(), 6u) << "eight seeds, nearly as many trips";
}

// Every case is a copy of one fair record with a single kind of change, and each must be refused
// outright, not merely land a different fish.
TEST(TripReplay, ARecordClaimingWhatWasNotPlayedLandsNothing) {
  const trip::PlayedTrip played = trip::play_until_landing(trip_tables(), on_ground(3), 5, kStartingRig);
  ASSERT_TRUE(played.landing);
  const rules::TripRecord& fair = played.record;
  const std::int64_t landed_at = fair.inputs.back().step;
  auto with_inputs = [&](std::vector<rules::TripInput> inputs) {
    rules::TripRecord r = fair;
    r.inputs = std::move(inputs);
    return r;
  };
  std::vector<rules::TripInput> early = fair.inputs;
  early.back().step -= 1;
  std::vector<rules::TripInput> net_first = fair.inputs;
  // Inserting at begin() + 1 keeps the opening input in first place, so the refusal has to come
  // from the net itself and not from a missing start.
  net_first.insert(net_first.begin() + 1, {1, TripInputKind::Net, {}});
  std::vector<rules::TripInput> reel_first = fair.inputs;
  reel_first.insert(reel_first.begin() + 1, {1, TripInputKind::ReelPress, {}});
  rules::TripRecord other_seed = fair;
  other_seed.seed += 1;
  rules::TripRecord unordered = fair;
  // Only the step numbers trade places; the kinds stay where they were. This needs at least three
  // inputs in the fair record.
  std::swap(unordered.inputs[1].step, unordered.inputs[2].step);

  struct Case {
    const char* what;
    rules::TripRecord record;
  } cases[] = {
      {"a landing with no fight", with_inputs({fair.inputs.front(), {landed_at, TripInputKind::Landed, {}}})},
      {"the landing a step early", with_inputs(early)},
      {"the net with no fish on", with_inputs(net_first)},
      {"reeling before a fish is on", with_inputs(reel_first)},
      {"the inputs on another seed", other_seed},
      {"inputs out of step order", unordered},
  };
  for (const Case& c : cases) {
    const trip::ReplayResult r = trip::replay_trip(trip_tables(), c.record);
    EXPECT_TRUE(r.refusal) << c.what;
  }
}

}  // namespace
