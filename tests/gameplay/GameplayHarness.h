#pragma once

#include <string>

#include "common/PreferenceKeys.h"
#include "gameplay/gameManager.h"
#include "gameplay/register_gameplay.h"
#include "platform/audio/register_audio.h"
#include "platform/ui/register_ui.h"
#include "support/TestRun.h"

// The gameplay controller's test run on the small gameplay scene of fixtures/.
class GameplayHarness : public support::TestRun {
 public:
  GameplayHarness() : TestRun({.content = "gameplay"}) {
    blz::registerUiTypes();
    blz::registerAudioTypes();
    game::registerGameplayTypes();
  }

  // Plays the stored level number `levelNumber` (1 to 10) as after the game's first load, up
  // to the end of the scene's first frame.
  void start(int levelNumber) {
    prefs().writeInt(game::keys::kFirstPlay, 1);
    prefs().writeInt(game::keys::kLevelNumber, levelNumber);
    load();
  }
  void load() {
    engine.loadSceneNow("GamePlay");
    engine.runFrame();
  }
  // Runs until the loading routine of next, retry or menu has loaded the scene again.
  void finishLoading() { engine.runFor(7.1); }

  game::gameManager& gm() const { return *game::gameManager::instance.get(); }
  blz::SceneObject& dialog(std::size_t slot) const { return *gm().Dialogs.at(slot); }
};
