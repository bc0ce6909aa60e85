#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace blz {
class Animator;
class SceneObject;
}  // namespace blz

namespace game {

// The incident's parking zone: shows the parking bar while the truck stands in it and, once
// the bar is full, locks the truck in the parked pose and brings up ladder and water.
class TrashBin : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<TrashBin>> instance;

  blz::Ref<blz::SceneObject> ParkingPanel;
  blz::Ref<blz::SceneObject> OriginalTruck;
  // Marker of the parked pose: its world position and its local rotation.
  blz::Ref<blz::SceneObject> Particles;
  blz::Ref<blz::Animator> StairMovement;
  bool InsideCheck = false;
  blz::Ref<blz::SceneObject> WaterPaticles;
  blz::Ref<blz::SceneObject> Camera;
  blz::Ref<blz::SceneObject> MoveUpButton;
  blz::Ref<blz::SceneObject> MoveDownButton;
  blz::Ref<blz::SceneObject> SafeLayer;
  blz::Ref<blz::SceneObject> ParkingArea;
  blz::Ref<blz::SceneObject> ResetButton;
  blz::Ref<blz::SceneObject> WaterHose;

  void onFirstFrame() override;
  void onTriggerEnter(const blz::Contact& contact) override;
  void onTriggerStay(const blz::Contact& contact) override;
  void onTriggerLeave(const blz::Contact& contact) override;

  void waiting();
  void wait();

 private:
  void truckInZone(const blz::Contact& contact);
};

}  // namespace game
