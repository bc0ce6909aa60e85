// Heap allocations per frame while the bot plays a level, headless (goal: 0 once the level is
// under way). Every malloc, calloc and realloc of the main thread is counted, the game's own and
// its libraries' (Bullet, Detour, the C++ library), and those of the other threads (the ad
// network's, the navigation mesh's builders) beside them; the first seconds of the level (the
// countdown, the call, the first drive) are left out, then the frames up to the outcome count.
//   bench_AllocationBench --benchmark_filter='PerFrame/1$'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/BotLevelRun.h"
#include "bot/AutoplayBot.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BLZ_COUNTS_ALLOCATIONS 0
#else
#define BLZ_COUNTS_ALLOCATIONS 1
#endif

namespace {
std::atomic<std::uint64_t> allocations{0};       // on the main thread
std::atomic<std::uint64_t> otherAllocations{0};  // on every other thread
thread_local bool onMainThread = false;
}  // namespace

#if BLZ_COUNTS_ALLOCATIONS
namespace {
void countOne() {
  (onMainThread ? allocations : otherAllocations).fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

// glibc lets the program define the allocation functions; these count, then hand over to glibc.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
  countOne();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  countOne();
  return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
  countOne();
  return __libc_realloc(block, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  countOne();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
  countOne();
  *block = __libc_memalign(alignment, size);
  return *block ? 0 : 12;  // ENOMEM
}
}
#endif

namespace {

// Game seconds left out at the start of a level: the countdown, the call and the incident view.
constexpr double kWarmUpSeconds = 20;

struct Counted {
  std::vector<std::uint64_t> perFrame;
  std::uint64_t otherThreads = 0;
  bool completed = false;
};

Counted playLevel(int level) {
  // As the headless program runs: without the sound mix and the UI layout nobody sees.
  blz::EngineConfig config;
  config.skipUnseenWork = true;
  auto run = std::make_unique<blz::BotLevelRun>(level, config);
  blz::Engine& engine = run->engine();
  game::AutoplayBot& bot = run->bot();
  run->load();
  Counted counted;
  onMainThread = true;
  std::uint64_t othersBefore = 0;
  while (!bot.finished()) {
    const std::uint64_t before = allocations.load(std::memory_order_relaxed);
    engine.runFrame();
    if (engine.time().gameClock() <= kWarmUpSeconds) {
      othersBefore = otherAllocations.load(std::memory_order_relaxed);
      continue;
    }
    counted.perFrame.push_back(allocations.load(std::memory_order_relaxed) - before);
  }
  counted.otherThreads = otherAllocations.load(std::memory_order_relaxed) - othersBefore;
  onMainThread = false;
  counted.completed = bot.result().completed;
  run.reset();
  return counted;
}

double percentile(std::vector<std::uint64_t> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return static_cast<double>(values[at]);
}

void PerFrame(benchmark::State& state) {
  if (!BLZ_COUNTS_ALLOCATIONS) {
    state.SkipWithError("allocations are counted in a build without sanitizers");
    return;
  }
  blz::Log::setEcho(false);
  Counted counted;
  for (auto _ : state) counted = playLevel(static_cast<int>(state.range(0)));
  std::uint64_t total = 0;
  for (std::uint64_t n : counted.perFrame) total += n;
  const auto frames = static_cast<double>(std::max<std::size_t>(1, counted.perFrame.size()));
  state.counters["frames"] = static_cast<double>(counted.perFrame.size());
  state.counters["allocs_per_frame"] = static_cast<double>(total) / frames;
  state.counters["median"] = percentile(counted.perFrame, 0.5);
  state.counters["p99"] = percentile(counted.perFrame, 0.99);
  state.counters["other_threads_per_frame"] = static_cast<double>(counted.otherThreads) / frames;
  state.counters["completed"] = counted.completed ? 1 : 0;
}
BENCHMARK(PerFrame)->Arg(1)->Arg(5)->Arg(9)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
