#include "tutorial/StartOfTheGame.h"

#include "common/PreferenceKeys.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

// A stored value that is neither 0 nor 1 starts neither.
void StartOfTheGame::onCreate() {
  const int demo = engine().service<blz::PreferenceStore>().readInt(keys::kDemo);
  if (demo == 1)
    blz::setActive(ActualGame, true);
  else if (demo == 0)
    blz::setActive(DemoGame, true);
}

}  // namespace game
