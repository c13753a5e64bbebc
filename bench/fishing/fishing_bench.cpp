// The fishing scene's costs: one frame of one fixed step of the whole scene while a fish is
// hooked (controller, physics, buoyancy, HUD, scheduled pulls), one bite check's weighing and
// draw over the shipped fish table, and a whole trip on the virtual clock reported as
// simulated seconds per second of CPU. Run: build/default/bench/fishing/fishing_bench
#include <benchmark/benchmark.h>

#include <ctime>

#include "data/fish_candidates.h"
#include "engine/core/resources.h"
#include "state/loaders.h"
#include "state/variables.h"
#include "trip/bite_rules.h"
#include "trip/fish_choice.h"
#include "trip_driver.h"

namespace {

double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void BM_FixedStepWhileFighting(benchmark::State& state) {
  fishing_bench::TripDriver trip;
  if (!trip.play_until_hooked()) {
    state.SkipWithError("no fish bit");
    return;
  }
  auto& rig = trip.rig();
  for (auto _ : state) {
    // Keep the fight going: the line half loaded and the fish out beyond the landing distance.
    rig.set_line_gage_for_test(0.5f * rig.line_gage_max_now());
    if (rig.trip_core()->state().line.position.z < 30) rig.set_float_position_for_test({0, 0, 36});
    trip.engine().frame();
    if (!rig.is_hit_now()) {
      state.PauseTiming();
      trip.play_until_hooked();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FixedStepWhileFighting);

void BM_BiteCheckOverTheFishTable(benchmark::State& state) {
  game::reset_variables();
  game::load_all_tables_but_strings(engine::Resources::from_environment());
  const auto& fish = game::variables.fishlist;
  const game::MapItem ground = game::variables.maplist.at(7);  // sand and rock
  trip::WeighingInputs in;
  in.ground = 7;
  in.distance = 12;
  in.bottom_depth = 12 * ground.water_level;
  in.water_level = in.bottom_depth - 0.5f;  // at the bottom, where most fish live
  in.tide_power = 3;
  in.base_bait = 2;
  in.rod_lv = 3;
  engine::Random random(11);
  std::size_t candidates = 0;
  for (auto _ : state) {
    const auto w = trip::weigh_candidates(fish, ground, in);
    candidates = w.candidates.size();
    if (candidates == 0) continue;
    const auto d = trip::draw_candidate(w.candidates, random);
    trip::SizeInputs size_in;
    size_in.distance = in.distance;
    const auto size = trip::fish_size_of(w.candidates[static_cast<std::size_t>(d.index)], size_in, random);
    benchmark::DoNotOptimize(size.size);
  }
  state.counters["rows"] = static_cast<double>(fish.size());
  state.counters["candidates"] = static_cast<double>(candidates);
  game::reset_variables();
}
BENCHMARK(BM_BiteCheckOverTheFishTable);

// A whole trip: the player strikes, reels and casts again; every result with five baits.
void BM_TripOnTheVirtualClock(benchmark::State& state) {
  fishing_bench::TripDriver trip;
  const long frames = state.range(0);
  double cpu = 0;
  long results = 0;
  for (auto _ : state) {
    const double t0 = cpu_seconds();
    const long before = trip.results();
    for (long i = 0; i < frames; ++i) trip.play_frame();
    cpu += cpu_seconds() - t0;
    results += trip.results() - before;
  }
  const double simulated =
      static_cast<double>(frames) * engine::Clock::kFixedStepS * static_cast<double>(state.iterations());
  state.counters["sim_s_per_cpu_s"] = cpu > 0 ? simulated / cpu : 0;
  state.counters["results"] = static_cast<double>(results);
}
BENCHMARK(BM_TripOnTheVirtualClock)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
