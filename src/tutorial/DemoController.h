#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneObject.h"

namespace game {

// The first-run demo: its HUD, the tap button 3 s in, and the completion popup whose next
// button marks the demo as seen and restarts the scene into the game, and whose retry button
// starts the demo again.
class DemoController : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<DemoController>> instance;
  static constexpr double kTapButtonSeconds = 3;

  blz::Ref<blz::SceneObject> Hud;
  blz::Ref<blz::SceneObject> TapBtn;
  blz::Ref<blz::SceneObject> HereYouGo;
  blz::Ref<blz::SceneObject> DemoConmpletePop;
  blz::Ref<blz::SceneObject> CameraSwipePanel;

  void onFirstFrame() override;

  void HereYouGoCall();
  void DemoComplete();
  void CameraSwipe();
  void NextBtn();
  void RetryBtn();

 private:
  blz::Routine offerTapButton();
  blz::Routine completeAfterASecond();
  void restartScene(int demo);
};

}  // namespace game
