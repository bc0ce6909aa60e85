/*
 * Steers the demo by one stored number. While it reads 0, the first frame shows the HUD and starts
 * the wait for the tap button; the next and retry buttons store 1 or 0 and reload the active
 * scene.
 */
#include "tutorial/DemoController.h"

#include "common/PreferenceKeys.h"
#include "monetisation/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

void DemoController::onFirstFrame() {
  engine().time().setScale(1);
  instance = blz::Ref<DemoController>(this);
  if (engine().service<blz::PreferenceStore>().readInt(keys::kDemo) == 0) {
    blz::setActive(Hud, true);
    startRoutine(offerTapButton());
  }
  if (AdsManager::instance) AdsManager::instance->GamePlayAds();
}

blz::Routine DemoController::offerTapButton() {
  co_await blz::waitSeconds(kTapButtonSeconds);
  blz::setActive(TapBtn, true);
}

void DemoController::HereYouGoCall() {
  startRoutine(completeAfterASecond());
}

blz::Routine DemoController::completeAfterASecond() {
  co_await blz::waitSeconds(1);
  DemoComplete();
}

void DemoController::DemoComplete() {
  blz::setActive(Hud, false);
  blz::setActive(TapBtn, false);
  blz::setActive(DemoConmpletePop, true);
  engine().time().setScale(1);
}

// Ends the camera lesson in the same popup as DemoComplete, but leaves the tap button and the time
// scale as they are.
void DemoController::CameraSwipe() {
  blz::setActive(CameraSwipePanel, false);
  blz::setActive(DemoConmpletePop, true);
  blz::setActive(Hud, false);
}

void DemoController::NextBtn() {
  restartScene(1);
}

void DemoController::RetryBtn() {
  restartScene(0);
}

void DemoController::restartScene(int demo) {
  engine().time().setScale(1);
  // Stored before the load, because StartOfTheGame reads it while the new scene is created.
  engine().service<blz::PreferenceStore>().writeInt(keys::kDemo, demo);
  engine().loadScene(engine().activeSceneIndex());
}

}  // namespace game
