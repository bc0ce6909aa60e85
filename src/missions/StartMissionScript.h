#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SceneObject;
class SoundSource;
class Text;
}  // namespace blz

namespace game {

// The level's opening: a 10 s countdown, the incoming emergency call that holds the truck,
// and the cut-away to the first incident. It switches its own object off when the player is
// handed the briefing.
class StartMissionScript : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<StartMissionScript>> instance;

  blz::Ref<blz::Text> gamePlayTime;
  blz::Ref<blz::SceneObject> Timer;
  float gameTime = 0;
  blz::Ref<blz::SceneObject> CallingPanel;
  blz::Ref<blz::SceneObject> MissionPanel;
  blz::Ref<blz::SceneObject> DriveCanvas;
  blz::Ref<blz::SceneObject> DriveCamera;
  blz::Ref<blz::SceneObject> IncidentCamera;
  blz::Ref<blz::SceneObject> Incident;
  blz::Ref<blz::SceneObject> ParkingPoint;
  blz::Ref<blz::SceneObject> FireTuck;
  blz::Ref<blz::SceneObject> Map;
  blz::Ref<blz::SceneObject> Hud;
  blz::Ref<blz::SceneObject> TimerBG;
  blz::Ref<blz::SoundSource> CallingSound;
  blz::Ref<blz::SoundSource> CarSkidSound;
  blz::Ref<blz::SoundSource> SirenSound;

  void onFirstFrame() override;
  void onFrame() override;

  void GameTimer();
  void CallingCoroutine();

 private:
  void showCountdown();
  void holdForCall();
  blz::Routine Accident();

  float miliseconds = 0;
  float seconds = 0;
  float minutes = 0;
};

}  // namespace game
