// What proving a catch costs the server: the replay of one trip record with the trip core.
// The records are whole visits an angler plays on the shipped tables with the starting rig,
// five baits each, over the grounds 0 to 8; each catch of a visit carries the record from the
// visit's start up to its landing, so the records replayed are every such prefix (their mean
// length is reported as mean_trip_s).
// BM_ReplayStep is the core's fixed step alone, reported as multiples of real time.
// Run: build/default/bench/trip/replay_bench
#include <benchmark/benchmark.h>

#include <vector>

#include "base/resources.h"
#include "trip/trip_player.h"
#include "trip/trip_replay.h"

namespace {

trip::TripTables trip_tables() {
  static const data::TableBundle bundle = trip::load_trip_tables(base::Resources::from_environment());
  return trip::trip_tables_of(bundle);
}

// The records a visit's catches carry: the visit's start up to each landing.
std::vector<rules::TripRecord> visit_records(int ground, std::uint64_t seed) {
  rules::TripConditions c;
  c.ground = ground;
  c.wind_speed = 3.5f;
  c.tide_power = 6;
  c.now_time = static_cast<int>(seed % 12);
  c.nets = 3;
  c.base_bait = 5;
  const trip::PlayedTrip played = trip::play_until_landing(trip_tables(), c, seed, {3, 0, 3, 2, 0}, 5);
  std::vector<rules::TripRecord> records;
  for (std::size_t n : played.carried) {
    rules::TripRecord r = played.record;
    r.inputs.resize(n);
    records.push_back(std::move(r));
  }
  return records;
}

const std::vector<rules::TripRecord>& records() {
  static const std::vector<rules::TripRecord> all = [] {
    std::vector<rules::TripRecord> out;
    for (int ground = 0; ground <= 8; ++ground)
      for (std::uint64_t seed = 1; seed <= 4; ++seed)
        for (auto& r : visit_records(ground, seed)) out.push_back(std::move(r));
    return out;
  }();
  return all;
}

void BM_ReplayOneCatch(benchmark::State& state) {
  const auto& all = records();
  std::size_t i = 0, landed = 0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    const trip::ReplayResult r = trip::replay_trip(trip_tables(), all[i]);
    landed += r.landings.empty() ? 0 : 1;
    steps += r.steps;
    i = (i + 1) % all.size();
  }
  state.counters["records"] = static_cast<double>(all.size());
  state.counters["mean_trip_s"] =
      static_cast<double>(steps) * rules::kFixedStepS / static_cast<double>(state.iterations());
  state.counters["landed_share"] = static_cast<double>(landed) / static_cast<double>(state.iterations());
  state.counters["catches_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayOneCatch)->Unit(benchmark::kMicrosecond);

void BM_ReplayStep(benchmark::State& state) {
  const auto& all = records();
  std::int64_t steps = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    steps += trip::replay_trip(trip_tables(), all[i]).steps;
    i = (i + 1) % all.size();
  }
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(steps) * rules::kFixedStepS, benchmark::Counter::kIsRate);
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_ReplayStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
