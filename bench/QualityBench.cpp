// Where a drawn frame goes at each picture quality: levels 1 and 9 at 1280x720 through the GL
// renderer (llvmpipe here), the truck standing at its start in the chase view. Each iteration
// is one engine frame whose every part waits for the driver, so the software rasteriser's
// threads are inside the figures. Reports the wall median, the process's CPU time per frame
// (every thread's: a sounder figure than wall time on a busy machine) and that CPU time split
// into the shadow map, the scene, the finish into the window (stretch, or High's glow, tone and
// edges), the UI and the swap, with the meshes drawn into the shadow map. Runs with SDL's
// offscreen driver unless SDL_VIDEODRIVER says otherwise.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "WindowedLevel.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace {

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void QualityFrame(benchmark::State& state) {
  bench::WindowedLevel level;
  auto* render = level.open(static_cast<int>(state.range(0)))
                     ? level.engine->system<blz::RenderSystem>()
                     : nullptr;
  if (!render) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  render->setQuality(static_cast<blz::RenderQuality>(state.range(1)));
  blz::Engine& engine = *level.engine;
  engine.runFrames(35);  // the level's content and its views have had their first frames
  render->timePasses(true);

  std::vector<double> walls;
  double cpu = 0;
  blz::RenderStats::PassTimes passes;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.runFrame();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    walls.push_back(seconds * 1000);
    const blz::RenderStats::PassTimes& p = render->stats().passCpu;
    passes.shadows += p.shadows;
    passes.scene += p.scene;
    passes.finish += p.finish;
    passes.ui += p.ui;
    passes.show += p.show;
    cpu += p.shadows + p.scene + p.finish + p.ui + p.show;
  }
  const auto frames = static_cast<double>(walls.size());
  state.counters["wall_median_ms"] = median(walls);
  state.counters["render_cpu_ms"] = cpu / frames;
  state.counters["shadows_ms"] = passes.shadows / frames;
  state.counters["scene_ms"] = passes.scene / frames;
  state.counters["finish_ms"] = passes.finish / frames;
  state.counters["ui_ms"] = passes.ui / frames;
  state.counters["show_ms"] = passes.show / frames;
  state.counters["casters"] = render->stats().shadowCasters;
  state.counters["draw_calls"] = render->stats().drawCalls;
}
BENCHMARK(QualityFrame)
    ->ArgsProduct({{1, 9}, {0, 1, 2}})
    ->ArgNames({"level", "quality"})
    ->UseManualTime()
    ->Iterations(90)
    ->Unit(benchmark::kMillisecond);

}  // namespace
