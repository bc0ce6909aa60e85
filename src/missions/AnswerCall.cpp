/*
 * Takes a mission from ringing call to driving in two presses: the first hides the call and hands
 * over to StartMissionScript, the second closes the briefing and shows the driving controls. Both
 * rely on the gameManager and StartMissionScript instances being set.
 */
#include "missions/AnswerCall.h"

#include "gameplay/LevelRule.h"
#include "gameplay/gameManager.h"
#include "missions/ScaleVisibility.h"
#include "missions/StartMissionScript.h"
#include "missions/TaskComplete.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace game {

void AnswerCall::onFirstFrame() {
  instance = this;
}

void AnswerCall::AnswerEmergencyCall() {
  gameManager::instance->buttonClick();
  scalevisibility::hide(*CallingPanel);
  CallingSound->stop();
  const int level = gameManager::instance->LevelNumber;
  // A level without an entry shows no details, but the call still goes on.
  if (level >= 0 && level < static_cast<int>(Missions.size())) Missions[level]->setActive(true);
  StartMissionScript::instance->CallingCoroutine();
}

void AnswerCall::Mission_Ok() {
  StartMissionScript& mission = *StartMissionScript::instance.get();
  mission.MissionPanel->setActive(false);
  gameManager::instance->gameStatus = GameStatus::GamePlaying;
  scalevisibility::show(*mission.DriveCanvas);
  // Scale visibility and the active flag are separate switches, so the canvas gets both.
  mission.DriveCanvas->setActive(true);
  mission.Hud->setActive(true);
  mission.TimerBG->setActive(true);
  scalevisibility::show(*mission.Map);
  scalevisibility::show(*gameManager::instance->ResetButtons);
  SirenSound->play();
  if (LevelRule::of(gameManager::instance->LevelNumber).multiTask && TaskComplete::instance)
    for (auto& button : TaskComplete::instance->ControllerButtons) scalevisibility::show(*button);
}

}  // namespace game
