#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SceneObject;
class SoundSource;
}  // namespace blz

namespace game {

class FadeInFadeOut;

// The chain of tasks of a multi-task level. The tasks are the children of its object, in
// order; the first child is always the current task, and a finished one is destroyed.
class TaskComplete : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<TaskComplete>> instance;

  blz::Ref<blz::SceneObject> Stair;
  std::vector<blz::Ref<blz::SceneObject>> Levels;
  blz::Ref<blz::SceneObject> IncidentCamera1;
  blz::Ref<blz::SceneObject> Incident1;
  blz::Ref<blz::SceneObject> ParkingPoint1;
  blz::Ref<blz::SceneObject> IncidentCamera2;
  blz::Ref<blz::SceneObject> Incident2;
  blz::Ref<blz::SceneObject> ParkingPoint2;
  blz::Ref<blz::SceneObject> IncidentCamera;
  // Takes the picture to black and back across the cut to the next incident (optional).
  blz::Ref<FadeInFadeOut> SwitchFade;
  blz::Ref<blz::SceneObject> Incident;
  blz::Ref<blz::SceneObject> ParkingPoint;
  blz::Ref<blz::SceneObject> Hud;
  blz::Ref<blz::SceneObject> DriveCamera;
  blz::Ref<blz::SceneObject> DriveCanvas;
  blz::Ref<blz::SceneObject> MissionPanel;
  std::vector<blz::Ref<blz::SceneObject>> ControllerButtons;
  std::vector<blz::Ref<blz::SceneObject>> MissionDetails;
  int count = 0;
  blz::Ref<blz::SoundSource> WaterSound;
  blz::Ref<blz::SceneObject> ResetButton;
  // Kept for the scene; the sequencing does not use them.
  blz::Ref<blz::SceneObject> CallingPanel;
  blz::Ref<blz::SceneObject> TimerBG;
  blz::Ref<blz::SceneObject> Map;
  std::vector<blz::Ref<blz::SceneObject>> StartPoints;

  void onFirstFrame() override;

  void LevelSwitcher();
  void CallingCoroutine();
  void Destination();
  void NextLevelActivate();

 private:
  blz::Routine Wait();
  blz::Routine Accident();
  blz::Routine untilTheFadeOpens();
  void foldStair();
  void showNextMissionDetail();
  void chooseIncidentSet();
  void removeFinishedTask();
};

}  // namespace game
