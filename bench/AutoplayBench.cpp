// A whole level played by the autoplay bot, headless and unpaced as with --fast: how many
// simulated seconds one wall-clock second buys while playing (goal: 200 or more; also given
// with the scene's load counted), and the process's peak memory (goal: under 150 MB). Run one level
// at a time for its own peak:
//   bench_AutoplayBench --benchmark_filter='WholeLevel/1$'
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>

#include "app/BotLevelRun.h"
#include "bot/AutoplayBot.h"
#include "platform/core/Log.h"

namespace {

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

struct Played {
  game::AutoplayResult result;
  double loadSeconds = 0;  // loading the scene
  double playSeconds = 0;  // the frames from the first to the outcome
};

double since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Played playLevel(int level) {
  blz::BotLevelRun run(level);
  Played played;
  auto start = std::chrono::steady_clock::now();
  run.load();
  played.loadSeconds = since(start);
  start = std::chrono::steady_clock::now();
  run.playToTheEnd();
  played.playSeconds = since(start);
  played.result = run.bot().result();
  return played;
}

void WholeLevel(benchmark::State& state) {
  blz::Log::setEcho(false);
  double simulated = 0, load = 0, play = 0;
  int completed = 0, runs = 0;
  for (auto _ : state) {
    const Played played = playLevel(static_cast<int>(state.range(0)));
    simulated += played.result.simulatedSeconds;
    load += played.loadSeconds;
    play += played.playSeconds;
    completed += played.result.completed ? 1 : 0;
    ++runs;
  }
  state.counters["simulated_s"] = simulated / runs;
  state.counters["load_ms"] = 1000 * load / runs;
  // Simulated seconds per wall second while playing, and with the scene's load counted too.
  state.counters["x_real_time"] = play > 0 ? simulated / play : 0;
  state.counters["x_with_load"] = simulated / (play + load);
  state.counters["completed"] = static_cast<double>(completed) / runs;
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(WholeLevel)
    ->DenseRange(1, 10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
