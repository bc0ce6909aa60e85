#include "missions/TaskComplete.h"

#include "fades/FadeInFadeOut.h"

#include <string>

#include "common/GameEvents.h"
#include "fades/FadeInFadeOut.h"
#include "gameplay/gameManager.h"
#include "missions/AnswerCall.h"
#include "missions/DrivingView.h"
#include "missions/IncidentView.h"
#include "missions/ScaleVisibility.h"
#include "missions/StartMissionScript.h"
#include "missions/TrashBin.h"
#include "missions/TruckHold.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace game {

namespace {
constexpr double kSwitchSeconds = 5;
// From the start of the fade to the end of its black hold, and how much later its steps (a
// frame late each) may run.
constexpr double kFadeBlackAt = 3;
constexpr double kFadeStepSlack = 0.6;
const glm::vec3 kFoldedStair{-90, 0, 0};

std::string describeTask(const blz::Ref<blz::SceneObject>& task) {
  return task ? task->name() : "null";
}
}  // namespace

void TaskComplete::onFirstFrame() {
  instance = this;
  blz::Log::info(std::to_string(Levels.size()));
  // A list of one task is left in whatever active state it already has.
  if (Levels.size() >= 2) Levels.front()->setActive(true);
}

void TaskComplete::LevelSwitcher() {
  gameManager& manager = *gameManager::instance.get();
  manager.hud->setActive(false);
  // The finished task is still in the list here, so a size of two or more means another task
  // follows and play pauses for it.
  if (Levels.size() >= 2) manager.gameStatus = GameStatus::Pause;
  WaterSound->stop();
  // Logged before the removal below, while the front entry is still the finished task.
  blz::Log::info("Inside Level Switcher + Removing Level is " +
                 (Levels.empty() ? std::string("null") : describeTask(Levels.front())));
  truckhold::setDrag(*manager.Player, truckhold::kFreeDrag);
  truckhold::startEngine(*manager.Player);
  // Must come before the empty check: with one task left, the list becomes empty and the level
  // completes at once, without a fade.
  removeFinishedTask();
  if (!Levels.empty())
    startRoutine(Wait());
  else
    manager.OnLevelComplete();
}

void TaskComplete::removeFinishedTask() {
  if (!Levels.empty()) Levels.erase(Levels.begin());
  // The child goes along with the list entry because chooseIncidentSet() and Destination() find
  // the current task through child 0.
  if (object().childCount() > 0) engine().destroy(object().child(0));
}

void TaskComplete::foldStair() {
  if (auto* animator = Stair->component<blz::Animator>()) animator->setEnabled(false);
  Stair->setLocalAngles(kFoldedStair);
  if (Stair->childCount() > 0) Stair->child(0).setActive(false);
}

// The second task shows the first detail object, which is then dropped; every later task
// shows whichever entry is first by then.
void TaskComplete::showNextMissionDetail() {
  // A reference, not a copy: the replacement below changes the list that AnswerCall itself holds.
  std::vector<blz::Ref<blz::SceneObject>>& missions = AnswerCall::instance->Missions;
  const int level = gameManager::instance->LevelNumber;
  // LevelNumber is used as an index into the missions, so it must lie in range, and front() needs
  // at least one detail.
  if (level < 0 || level >= static_cast<int>(missions.size()) || MissionDetails.empty()) return;
  if (missions[level]) missions[level]->setActive(false);
  missions[level] = MissionDetails.front();
  missions[level]->setActive(true);
  // With details A and B, the first call shows A and leaves only B; the second shows B and keeps
  // it, since count is now 1. Further calls show B again.
  if (count <= 0) {
    ++count;
    MissionDetails.erase(MissionDetails.begin());
  }
}

void TaskComplete::chooseIncidentSet() {
  // The name decides the set: a first child called "Level 2" selects set 1, while another name, or
  // having no child, selects set 2.
  const bool secondTask = object().childCount() > 0 && object().child(0).name() == "Level 2";
  Incident = secondTask ? Incident1 : Incident2;
  ParkingPoint = secondTask ? ParkingPoint1 : ParkingPoint2;
  IncidentCamera = secondTask ? IncidentCamera1 : IncidentCamera2;
}

blz::Routine TaskComplete::Wait() {
  truckhold::startEngine(*TrashBin::instance->OriginalTruck);
  foldStair();
  showNextMissionDetail();
  co_await blz::waitSeconds(kSwitchSeconds - kFadeBlackAt);
  if (SwitchFade) SwitchFade->StartFadeOut();
  co_await untilTheFadeOpens();
  if (Levels.empty()) co_return;

  TrashBin& zone = *TrashBin::instance.get();
  zone.MoveUpButton->setActive(false);
  zone.MoveDownButton->setActive(false);
  zone.SafeLayer->setActive(false);
  Levels.front()->setActive(true);
  chooseIncidentSet();
  drivingview::show(*DriveCamera, false);
  IncidentCamera->setActive(true);
  CallingCoroutine();
}

// The cut to the next incident falls as the black begins to lift, so the view's pan from the
// last incident to the next happens while the player can see it, not under the black. Without
// a fade, or should it stick, the cut comes when the black would have ended.
blz::Routine TaskComplete::untilTheFadeOpens() {
  const double latest = time().gameClock() + kFadeBlackAt + kFadeStepSlack;
  if (!SwitchFade) {
    co_await blz::waitSeconds(kFadeBlackAt);
    co_return;
  }
  while (SwitchFade && !SwitchFade->opening() && time().gameClock() < latest)
    co_await blz::nextFrame();
}

void TaskComplete::CallingCoroutine() {
  drivingview::show(*DriveCamera, false);
  Hud->setActive(false);
  gameManager::instance->gameStatus = GameStatus::Pause;
  Incident->setActive(true);
  startRoutine(Accident());
}

blz::Routine TaskComplete::Accident() {
  co_await blz::waitSeconds(kIncidentViewSeconds);
  IncidentCamera->setActive(false);
  drivingview::show(*DriveCamera, true);
  MissionPanel->setActive(true);
  ParkingPoint->setActive(true);
  DriveCanvas->setActive(false);
  blz::SceneObject& truck = *StartMissionScript::instance->FireTuck;
  truckhold::startEngine(truck);
  truckhold::setDrag(truck, truckhold::kFreeDrag);
  scalevisibility::hide(*ResetButton);
}

void TaskComplete::Destination() {
  // The current task's destination marker is the first child of the first task.
  if (object().childCount() > 0 && object().child(0).childCount() > 0)
    engine().events().raise(events::kDestinationMarked,
                            blz::Ref<blz::SceneObject>(object().child(0).child(0)));
  blz::Log::info("Destination Is Missing");
}

void TaskComplete::NextLevelActivate() {
  blz::Log::info("Entered In Next Level" + std::to_string(Levels.size()));
  for (std::size_t i = 0; i < Levels.size(); ++i) {
    blz::Ref<blz::SceneObject>& task = Levels[i];
    // Null entries are passed over and active tasks destroyed until the first inactive one is
    // found; that one is switched on and ends the search. If there is none, no routine starts.
    if (!task || task->activeFlag()) {
      if (task) engine().destroy(*task);
      continue;
    }
    task->setActive(true);
    foldStair();
    startRoutine(Wait());
    blz::Log::info("this level is activated in null point " + std::to_string(i));
    return;
  }
}

}  // namespace game
