// The lobby chat text rebuilt from the whole history on each chat reply, for histories of
// 1,000 to 32,000 records (one catch notice in four), as the lobby does every time new records
// arrive. The time per rebuild should grow in step with the history, not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "net/chat_text.h"
#include "state/variables.h"

namespace {

std::string history_of(long records) {
  std::string history;
  for (long i = 0; i < records; ++i) {
    if (i) history += '$';
    if (i % 4 == 3)
      history += "-1#Angler" + std::to_string(i) + "#Sea bream#45#120#3";
    else
      history += "Angler" + std::to_string(i) + "#good morning, the tide is turning";
  }
  return history;
}

void prepare_tables() {
  game::variables.stringlist.assign(300, game::StringItem{"ground"});
  game::variables.stringlist[295].str = " caught!";
  game::variables.maplist.assign(11, game::MapItem{});
}

void BM_ChatRebuild(benchmark::State& state) {
  prepare_tables();
  const std::string history = history_of(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text;
    game::net::append_chat_lines(history, text);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["text_bytes"] = static_cast<double>(bytes);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ChatRebuild)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
