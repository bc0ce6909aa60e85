// From program start to the main menu taking clicks, with the splash's SceneTime at 0: the
// services set up as the program does, the splash scene loaded, frames run until the menu
// controller has had its first frame. Headless, and in a window (SDL's offscreen driver unless
// SDL_VIDEODRIVER says otherwise) where the first frames are also drawn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/GameServices.h"
#include "frontend/MainMenuController.h"
#include "frontend/Splash.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// Seconds from nothing to a main menu whose buttons answer.
double startToMenu(bool headless) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto engine = std::make_unique<blz::Engine>();
  blz::GameServices services(
      *engine,
      {.headless = headless, .offline = false, .dataDir = std::nullopt, .adsMode = std::nullopt});
  game::Splash::sceneTimeOverride = 0.0f;
  engine->loadSceneNow("Splash");
  // The load asked for in the splash's first frame happens at its end; the menu's first frame
  // is the one after.
  while (engine->activeSceneName() != "MainMenu") engine->runFrame();
  engine->runFrame();
  if (!game::MainMenuController::instance.get()) std::abort();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  engine.reset();  // before the services: the renderer's resources live in the window
  return seconds;
}

void StartToInteractiveMenu(benchmark::State& state) {
  blz::Log::setEcho(false);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const bool headless = state.range(0) == 0;
  for (auto _ : state) {
    const double seconds = startToMenu(headless);
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(StartToInteractiveMenu)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("window")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
