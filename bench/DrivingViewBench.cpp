// Cost of a drawn frame of level 1 at 1280x720 through the GL renderer (llvmpipe here), in the
// driving view C has chosen: the chase camera alone (0), the high view alone (1), and the high
// view with the chase camera still drawing the whole scene beneath it (2), as it did after the
// first cut-away before the missions gave the chosen view back. Each iteration is one engine
// frame followed by glFinish. Runs with SDL's offscreen driver unless SDL_VIDEODRIVER says
// otherwise.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "WindowedLevel.h"
#include "camera/CameraIndexChange.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace {

enum class Views { ChaseAlone, HighAlone, HighOverChase };

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void chooseViews(blz::Engine& engine, Views views) {
  auto* switcher = engine.findComponent<game::CameraIndexChange>();
  blz::SceneObject* chase = engine.find("ActualGame/DriveCamera", blz::Lookup::IncludeInactive);
  if (!switcher || !chase) std::abort();
  if (views == Views::ChaseAlone) return;
  switcher->changeCamera();
  if (views == Views::HighOverChase) chase->setActive(true);
}

void LevelOneFrame(benchmark::State& state) {
  bench::WindowedLevel level;
  if (!level.open(1)) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  blz::Engine& engine = *level.engine;
  engine.runFrames(5);  // the level's content and its views have had their first frame
  chooseViews(engine, static_cast<Views>(state.range(0)));
  engine.runFrames(30);  // the chosen view has settled behind the truck

  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.runFrame();
    glFinish();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frames.push_back(seconds * 1000);
  }
  const auto* render = engine.system<blz::RenderSystem>();
  state.counters["median_ms"] = percentile(frames, 0.5);
  state.counters["p90_ms"] = percentile(frames, 0.9);
  if (render) {
    state.counters["draw_calls"] = render->stats().drawCalls;
    state.counters["meshes"] = render->stats().meshesDrawn;
  }
}
BENCHMARK(LevelOneFrame)
    ->DenseRange(0, 2)
    ->ArgName("views")
    ->UseManualTime()
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

}  // namespace
