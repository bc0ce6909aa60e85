/*
 * Shows the demo pages one at a time until the stored flag says they have been seen; OnDemo is
 * both the page turn and the ending.
 */
#include "tutorial/Demo.h"

#include "common/PreferenceKeys.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

void Demo::onFirstFrame() {
  if (engine().service<blz::PreferenceStore>().readInt(keys::kDemo) != 0) return;
  blz::setActive(DemoObj, true);
  callLater("OnDemo", 1);
}

void Demo::OnDemo() {
  const int pages = static_cast<int>(DemoList.size());
  // With three pages, DemoNum 0, 1 and 2 each show one, 3 closes the demo and stores the flag, and
  // 4 does nothing.
  if (DemoNum == pages) {
    cancelAllCalls();
    blz::setActive(DemoObj, false);
    engine().service<blz::PreferenceStore>().writeInt(keys::kDemo, 1);
    ++DemoNum;  // further calls do nothing
    return;
  }
  if (DemoNum > pages) return;
  for (const auto& page : DemoList) blz::setActive(page, false);
  blz::setActive(DemoList[static_cast<std::size_t>(DemoNum)], true);
  ++DemoNum;
}

}  // namespace game
