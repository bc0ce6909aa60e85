#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameServices.h"
#include "common/PreferenceKeys.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/TestRun.h"

namespace support {

struct ProgramOptions {
  // Draw into a window (SDL's offscreen driver when there is no display), for screenshots;
  // without one that can be opened the run stays headless.
  bool window = false;
  // The ad network's --ads mode: by default it has no ads, so that a run that is not about ads
  // meets none; "fill" serves every placement.
  std::string adsMode = "nofill";
};

// A run set up the way the program sets one up (GameServices): every service and type of the
// game on its own content, preferences and analytics kept in memory, as a returning player who
// has been through the first-run demo ("GamePlay" starts the game; a test of the demo stores 0).
inline TestRun::Options asTheProgram(ProgramOptions program = {}) {
  if (program.window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  TestRun::Options options;
  options.setUp = [program](blz::Engine& engine) {
    auto services = std::make_shared<blz::GameServices>(
        engine, blz::GameServices::Settings{.headless = !program.window,
                                            .offline = false,
                                            .dataDir = std::nullopt,
                                            .adsMode = program.adsMode});
    services->prefs().writeInt(game::keys::kDemo, 1);
    return TestRun::Services{services, services->window() != nullptr};
  };
  return options;
}

}  // namespace support
