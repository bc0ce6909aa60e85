#pragma once

#include <vector>

#include "enemies/PlayerState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Animator;
class SceneObject;
}  // namespace blz

namespace game {

// Holds an armed character's gun and hands in the pose set of its state: entry 0 of IKPoints
// while moving about, entry 1 while aiming. Sits beside the character's animation state
// machine, whose IK pass calls it.
class IKControl : public blz::Behaviour {
 public:
  struct IKPointsClass {
    blz::Ref<blz::SceneObject> rightHand;
    blz::Ref<blz::SceneObject> leftHand;
    blz::Ref<blz::SceneObject> GunTransform;
  };

  PlayerState playerState = PlayerState::Locomotion;
  blz::Ref<blz::Animator> animator;
  blz::Ref<blz::SceneObject> Gun;
  bool ikActive = false;
  float RestTime = 5;
  std::vector<IKPointsClass> IKPoints;
  blz::Ref<blz::SceneObject> player;

  void onCreate() override;
  void onPhysicsStep() override;
  void onIkPass(int layer) override;

  int poseSet() const { return ClassNum; }

 private:
  const IKPointsClass* entry(int index) const;
  void holdGun(const IKPointsClass& set);

  int ClassNum = 0;
};

}  // namespace game
