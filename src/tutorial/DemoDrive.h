#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

// The first-run demo's guided drive, on its goal ring: the truck waits with its engine off
// until the player taps the tap button, then drives free; when it rolls into the ring it is
// held there, "here you go" shows and the camera lesson begins.
class DemoDrive : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> Truck;
  blz::Ref<blz::SceneObject> TapBtn;
  blz::Ref<blz::SceneObject> Controls;  // the on-screen driving controls
  blz::Ref<blz::SceneObject> HereYouGo;
  blz::Ref<blz::SceneObject> CameraSwipePanel;
  blz::Ref<blz::Text> Objective;

  void onFirstFrame() override;
  void onTriggerEnter(const blz::Contact& contact) override;

  // Bound to the tap button.
  void TapToDrive();

  bool driving() const { return driving_; }
  bool reached() const { return reached_; }

 private:
  void say(const char* objective);

  bool driving_ = false;
  bool reached_ = false;
};

}  // namespace game
