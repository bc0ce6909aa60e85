/*
 * Drives the level-selection buttons from stored progress. LevelsUnlocking reads that progress and
 * sets each button's lock, levelSetting records a choice and enables the next button, and
 * lockedLevelTapped answers a tap on a locked level with a shake and a timed notice. Level numbers
 * passed in count from 1, while levelButton and the unlock keys count from 0.
 */
#include "frontend/levelManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/PreferenceKeys.h"
#include "frontend/MainMenuController.h"
#include "gameplay/LevelProgress.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"

namespace game {

void levelManager::onFirstFrame() {
  if (Interactable) Interactable->setActive(true);
}

void levelManager::OnLevelSelection() {
  LevelsUnlocking();
}

void levelManager::LevelsUnlocking() {
  auto& prefs = engine().service<blz::PreferenceStore>();
  LevelProgress progress(prefs);
  // Comes before the loop so that index 0 is already unlocked when the states are read.
  progress.unlock(0);
  const int sceneNumber = prefs.readInt(keys::kSceneNumber);
  for (std::size_t i = 0; i < levelButton.size(); ++i) {
    const std::string key = keys::unlockKey(sceneNumber, static_cast<int>(i));
    const bool unlocked = progress.unlocked(static_cast<int>(i));
    // The key is built for this log line only; the state itself comes from LevelProgress. An empty
    // button slot is still logged before it is skipped.
    blz::Log::info(unlocked ? "levels_____" + key : "levels__False___" + key);
    if (!levelButton[i]) continue;
    levelButton[i]->interactable = unlocked;
    showChild(*levelButton[i], 0, !unlocked);
  }
}

void levelManager::levelSetting(int levelNum) {
  if (MainMenuController::instance.get()) MainMenuController::instance->levelselectionClick();
  LevelProgress(engine().service<blz::PreferenceStore>()).choose(LevelProgress::indexOf(levelNum));
  // Clear every selection mark first, so that a new choice does not leave the previous one marked.
  // With levelNum 3, only levelButton[2] then gets its mark back.
  for (auto& button : levelButton)
    if (button) showChild(*button, 1, false);
  // A number without a button (a mis-bound scene) marks nothing rather than failing.
  const bool known = levelNum >= 1 && static_cast<std::size_t>(levelNum) <= levelButton.size();
  if (known && levelButton[levelNum - 1]) showChild(*levelButton[levelNum - 1], 1, true);
  if (Interactable) Interactable->setActive(false);
  if (NextBtn) {
    NextBtn->interactable = true;
    startNextButtonAnimation();
  }
}

void levelManager::lockedLevelTapped(int levelNum) {
  if (MainMenuController::instance.get()) MainMenuController::instance->buttonClick();
  const bool known = levelNum >= 1 && static_cast<std::size_t>(levelNum) <= levelButton.size();
  if (known && levelButton[levelNum - 1]) {
    // Only one shake runs at a time: a new tap stops the running routine, even if it belongs to
    // another button.
    stopRoutine(shaking_);
    shaking_ = startRoutine(Shake(levelButton[levelNum - 1]));
  }
  if (!LockedNotice) return;
  // Names the level before the tapped one: 3 gives "Complete level 2 first". The max keeps the
  // number from dropping below 1.
  LockedNotice->setText("Complete level " + std::to_string(std::max(1, levelNum - 1)) + " first");
  LockedNotice->object().setActive(true);
  // Restart the countdown, or an earlier tap's timer would hide this notice too soon: with taps at
  // 0 s and 1.5 s it goes at 3.5 s, not at 2 s.
  stopRoutine(noticeTimer_);
  noticeTimer_ = startRoutine(HideNoticeLater());
}

// A short side-to-side shake that dies away and leaves the button where it stood.
blz::Routine levelManager::Shake(blz::Ref<blz::Button> button) {
  auto* rect = button->object().component<blz::RectLayout>();
  if (!rect) co_return;
  const glm::vec2 home = rect->pivotOffset;
  const double start = engine().time().realClock();
  for (double t = 0; t < kShakeSeconds; t = engine().time().realClock() - start) {
    // The fade falls in a straight line from 1 to 0, so halfway, at 0.2 s, the swing is at most 6
    // instead of 12.
    const double fade = 1 - t / kShakeSeconds;
    rect->pivotOffset = home + glm::vec2(static_cast<float>(12 * fade * std::sin(t * 60)), 0);
    co_await blz::nextFrame();
    // The button may be destroyed while the routine waits, and rect belongs to its object, so test
    // the reference before touching rect again.
    if (!button) co_return;
  }
  rect->pivotOffset = home;
}

blz::Routine levelManager::HideNoticeLater() {
  co_await blz::waitSeconds(kNoticeSeconds);
  // Tested again because the label may have gone during the wait.
  if (LockedNotice) LockedNotice->object().setActive(false);
}

void levelManager::showChild(blz::Button& button, std::size_t child, bool shown) {
  blz::SceneObject& o = button.object();
  // A button with too few children simply has no such mark to switch.
  if (child < o.childCount()) o.child(child).setActive(shown);
}

void levelManager::startNextButtonAnimation() {
  if (auto* animator = NextBtn->object().component<blz::Animator>()) animator->setEnabled(true);
}

}  // namespace game
