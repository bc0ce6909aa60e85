/*
 * Fills the parking bar frame by frame and, once it is full, locks the truck and hides the
 * controls behind a fade. After that fade, wait() hands over to TrashBin::waiting(), which sets up
 * the parked scene, and empties the bar for another run.
 */
#include "missions/LoadingScript.h"

#include <algorithm>

#include "missions/ScaleVisibility.h"
#include "missions/StartMissionScript.h"
#include "missions/TrashBin.h"
#include "missions/TruckHold.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace game {

namespace {
constexpr float kFull = 100;
constexpr double kFadeSeconds = 1.5;
}  // namespace

void LoadingScript::onFirstFrame() {
  currentValue = 0;
  Loading->setActive(true);
}

void LoadingScript::onFrame() {
  // A full bar stays idle until wait() resets it, so parkingDone() runs once per fill.
  if (currentValue >= kFull) return;
  // At speed 20 a 0.5 s frame adds 10 units, so filling takes 5 s; the clamp keeps fillAmount at
  // or below 1.
  currentValue = std::min(kFull, currentValue + speed * time().delta());
  LoadingBar->fillAmount = currentValue / kFull;
  if (currentValue >= kFull) parkingDone();
}

void LoadingScript::parkingDone() {
  FadePanel->setActive(true);
  scalevisibility::hide(*TrashBin::instance->ResetButton);
  truckhold::setDrag(*OriginalTruck, truckhold::kLockedDrag);
  truckhold::killEngine(*OriginalTruck);
  for (auto& button : ControllerButton) scalevisibility::hide(*button);
  scalevisibility::hide(*StartMissionScript::instance->Map);
  // Runs although the panel, and this component with it, is switched off just below.
  callLater("wait", kFadeSeconds);
  Loading->setActive(false);
  ParkingPanel->setActive(false);
  // Stops the zone's stay callback from reopening the panel, which would make TrashBin::waiting()
  // return early.
  TrashBin::instance->InsideCheck = true;
  StartMissionScript::instance->SirenSound->stop();
}

void LoadingScript::wait() {
  TrashBin::instance->waiting();
  currentValue = 0;
  Loading->setActive(true);
  FadePanel->setActive(false);
}

}  // namespace game
