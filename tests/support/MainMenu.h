#pragma once

#include "common/PreferenceKeys.h"
#include "frontend/Splash.h"
#include "support/TestRun.h"

namespace support {

// A returning player's way in: consent and privacy answered, the splash without its wait, and
// the main menu on screen two frames later. False when the menu never comes.
inline bool openMainMenu(TestRun& run) {
  for (const auto key : {game::keys::kConsent, game::keys::kPrivacy}) run.prefs().writeInt(key, 1);
  game::Splash::sceneTimeOverride = 0.0f;
  run.load("Splash");
  if (!run.until([&] { return run.exists("MenuCanvas/MainScreen"); }, 2)) return false;
  run.frames(2);
  return true;
}

}  // namespace support
