#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

// The first-run demo's guided drive, on its yellow zone: the truck waits with its engine off
// until the player taps the tap button, then drives free; when it stands still in the zone,
// as it must to park at a fire, it is held there and "here you go" shows. The camera lesson
// begins once the lesson pages have been read.
class DemoDrive : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> Truck;
  blz::Ref<blz::SceneObject> TapBtn;
  blz::Ref<blz::SceneObject> Controls;  // the on-screen driving controls
  blz::Ref<blz::SceneObject> HereYouGo;
  blz::Ref<blz::SceneObject> CameraSwipePanel;
  blz::Ref<blz::SceneObject> Pages;  // the lesson pages' container, closed once they are read
  blz::Ref<blz::Text> Objective;
  float stoppedKmh = 2;  // slower than this counts as standing in the zone

  void onFirstFrame() override;
  void onFrame() override;
  void onTriggerEnter(const blz::Contact& contact) override;
  void onTriggerLeave(const blz::Contact& contact) override;

  // Bound to the tap button.
  void TapToDrive();

  bool driving() const { return driving_; }
  bool reached() const { return reached_; }

 private:
  void say(const char* objective);
  bool isTruck(const blz::Contact& contact) const;
  void reach();

  bool driving_ = false;
  bool reached_ = false;
  int partsInZone_ = 0;  // the truck's colliders in the zone: it is in while any one is
  bool lookingAround_ = false;
};

}  // namespace game
