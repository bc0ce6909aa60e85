// A level in a 1280x720 window through the GL renderer, for the benchmarks of drawn frames: a
// returning player's store (first play and demo done, the level chosen) and ads that never
// fill. Runs with SDL's offscreen driver unless SDL_VIDEODRIVER says otherwise.
#pragma once

#include <cstdlib>
#include <memory>
#include <utility>

#include "app/GameServices.h"
#include "common/PreferenceKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace bench {

struct WindowedLevel {
  // The services are declared first so that the engine goes first: the renderer's resources
  // live in the window.
  std::unique_ptr<blz::GameServices> services;
  std::unique_ptr<blz::Engine> engine;

  // Opens the window and loads the level's scene; false when no OpenGL context could be made.
  bool open(int level) {
    blz::Log::setEcho(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine = std::make_unique<blz::Engine>();
    blz::GameServices::Settings settings;
    settings.headless = false;
    settings.adsMode = "nofill";
    blz::GameServices::Display display;
    display.windowSize = std::pair{1280, 720};
    services = std::make_unique<blz::GameServices>(*engine, settings, display);
    if (!services->window()) return false;
    services->prefs().writeInt(game::keys::kFirstPlay, 1);
    services->prefs().writeInt(game::keys::kDemo, 1);
    services->prefs().writeInt(game::keys::kLevelNumber, level);
    engine->loadSceneNow("GamePlay");
    return true;
  }
};

}  // namespace bench
