// Frame overhead of the engine core: behaviours, routines and scene loading.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// Measures three costs of the engine core: a frame full of behaviours that do nothing, a frame
// full of suspended routines, and the loading of a JSON scene. Each benchmark creates its engine
// and its objects or scene file before the loop, so only runFrame or loadSceneNow is timed.
class Idle : public blz::Behaviour {
 public:
  void onFrame() override {}
};

class Waiter : public blz::Behaviour {
 public:
  // About 31 years, so no routine resumes while the benchmark runs.
  blz::Routine waitLong() { co_await blz::waitSeconds(1e9); }
};

void FrameWithIdleBehaviours(benchmark::State& state) {
  blz::Log::setEcho(false);
  blz::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine.createObject("o").addComponent<Idle>();
  engine.runFrame();
  for (auto _ : state) engine.runFrame();
  // Objects times iterations over time, then inverted: a 50 us frame with 10,000 behaviours gives
  // 5e-9 seconds each, printed as 5n.
  state.counters["ns_per_behaviour"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWithIdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void FrameWithWaitingRoutines(benchmark::State& state) {
  blz::Log::setEcho(false);
  blz::Engine engine;
  auto& waiter = engine.createObject("w").addComponent<Waiter>();
  for (int i = 0; i < state.range(0); ++i) waiter.startRoutine(waiter.waitLong());
  for (auto _ : state) engine.runFrame();
}
BENCHMARK(FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

std::filesystem::path generatedScene(int objects) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("blazeline-bench-" + std::to_string(objects) + ".json");
  std::ofstream out(file);
  out << "{\"objects\": [";
  // Ten objects a block, a parent and nine children: 5000 makes 500 blocks, and a remainder below
  // ten is dropped.
  for (int block = 0; block < objects / 10; ++block) {
    out << (block ? "," : "") << "{\"name\": \"Block" << block << "\", \"position\": [" << block
        << ", 0, 0], \"children\": [";
    for (int i = 0; i < 9; ++i)
      out << (i ? "," : "") << "{\"name\": \"House" << i << "\", \"rotation\": [0, " << i * 10
          << ", 0], \"scale\": 2}";
    out << "]}";
  }
  out << "]}";
  // The stream's destructor flushes and closes the file before the caller loads it.
  return file;
}

void LoadGeneratedScene(benchmark::State& state) {
  blz::Log::setEcho(false);
  const auto file = generatedScene(static_cast<int>(state.range(0)));
  blz::Engine engine;
  for (auto _ : state) engine.loadSceneNow(file.string());
}
BENCHMARK(LoadGeneratedScene)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
