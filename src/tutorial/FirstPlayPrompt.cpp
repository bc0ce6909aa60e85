#include "tutorial/FirstPlayPrompt.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

namespace {
constexpr double kShowSeconds = 10;
}

void FirstPlayPrompt::onFirstFrame() {
  const int shown = engine().service<blz::PreferenceStore>().readInt(key());
  if (shown == 0) {
    Tutorial->setActive(true);
    startRoutine(showOnce());
  } else if (shown == 1) {
    Tutorial->setActive(false);
  }
}

blz::Routine FirstPlayPrompt::showOnce() {
  co_await blz::waitSeconds(kShowSeconds);
  // Stored only now: leaving the scene earlier shows the prompt again next time.
  engine().service<blz::PreferenceStore>().writeInt(key(), 1);
  Tutorial->setActive(false);
}

}  // namespace game
