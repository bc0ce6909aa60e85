#include "missions/StartMissionScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/LevelRule.h"
#include "gameplay/gameManager.h"
#include "missions/DrivingView.h"
#include "missions/IncidentView.h"
#include "missions/ScaleVisibility.h"
#include "missions/TruckHold.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
constexpr float kCountdownSeconds = 10;
}  // namespace

void StartMissionScript::onFirstFrame() {
  scalevisibility::show(*Map);
  Hud->setActive(false);
  setEnabled(true);
  gameManager::instance->gameStatus = GameStatus::Pause;
  CallingPanel->setActive(false);
  instance = this;
  gameTime = kCountdownSeconds;
}

void StartMissionScript::onFrame() {
  GameTimer();
}

void StartMissionScript::GameTimer() {
  if (gameTime > 0) {
    gameTime -= time().delta();
    showCountdown();
  }
  // A countdown that lands exactly on 0 also ends, rather than waiting forever.
  if (gameTime <= 0) holdForCall();
}

void StartMissionScript::showCountdown() {
  const float left = std::max(gameTime, 0.0f);
  minutes = std::floor(left / 60);
  seconds = std::floor(left - minutes * 60);
  gamePlayTime->setText("After " + std::to_string(static_cast<int>(seconds)) +
                        " Seconds Mission Will Assign ");
}

// Repeated every frame until the incident view frees the truck; the answer button keeps the
// calling panel invisible by its scale alone.
void StartMissionScript::holdForCall() {
  Timer->setActive(false);
  CallingPanel->setActive(true);
  scalevisibility::hide(*DriveCanvas);
  Hud->setActive(false);
  scalevisibility::hide(*Map);
  truckhold::setDrag(*FireTuck, truckhold::kCallPendingDrag);
  truckhold::killEngine(*FireTuck);
}

void StartMissionScript::CallingCoroutine() {
  Incident->setActive(true);
  if (LevelRule::of(gameManager::instance->LevelNumber).skidSound)
    CarSkidSound->play();
  else
    CarSkidSound->stop();
  IncidentCamera->setActive(true);
  drivingview::show(*DriveCamera, false);
  startRoutine(Accident());
}

blz::Routine StartMissionScript::Accident() {
  co_await blz::waitSeconds(kIncidentViewSeconds);
  IncidentCamera->setActive(false);
  drivingview::show(*DriveCamera, true);
  MissionPanel->setActive(true);
  ParkingPoint->setActive(true);
  truckhold::startEngine(*FireTuck);
  truckhold::setDrag(*FireTuck, truckhold::kFreeDrag);
  // Last: switching the object off ends the countdown step and this routine.
  object().setActive(false);
}

}  // namespace game
