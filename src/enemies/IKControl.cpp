/*
 * Places a gun and the hands that hold it from one shared pose set. The physics step turns
 * playerState into an index kept in ClassNum and moves the gun; the IK pass reads that index
 * afterwards to set the hand goals, so both follow the same entry.
 */
#include "enemies/IKControl.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace game {

namespace {
constexpr blz::IkGoal kLimbs[] = {blz::IkGoal::RightHand, blz::IkGoal::LeftHand,
                                  blz::IkGoal::RightFoot, blz::IkGoal::LeftFoot};
}  // namespace

void IKControl::onCreate() {
  // The animator comes from player, not from this object; without a player, one assigned
  // beforehand stays in use.
  if (player) animator = player->component<blz::Animator>();
}

// A pose set the scene did not give is skipped rather than read past the list.
const IKControl::IKPointsClass* IKControl::entry(int index) const {
  return index >= 0 && index < static_cast<int>(IKPoints.size())
             ? &IKPoints[static_cast<std::size_t>(index)]
             : nullptr;
}

void IKControl::onPhysicsStep() {
  ClassNum = playerState == PlayerState::Aiming ? 1 : 0;
  // With a single pose set, aiming asks for entry 1, gets null and leaves the gun as it was last
  // held.
  if (const IKPointsClass* set = entry(ClassNum); set && Gun) holdGun(*set);
}

void IKControl::holdGun(const IKPointsClass& set) {
  if (!set.GunTransform) return;
  // These values are relative to the parent, so the gun matches GunTransform in the world only
  // while their parents' transforms agree.
  Gun->setLocalRotation(set.GunTransform->localRotation());
  Gun->setLocalPosition(set.GunTransform->localPosition());
}

void IKControl::onIkPass(int /*layer*/) {
  if (!animator || !animator->enabled()) return;
  if (!ikActive) {
    animator->setIkPositionWeight(blz::IkGoal::RightHand, 0);
    animator->setIkRotationWeight(blz::IkGoal::RightHand, 0);
    return;
  }
  for (blz::IkGoal limb : kLimbs) {
    animator->setIkPositionWeight(limb, 1);
    animator->setIkRotationWeight(limb, 1);
  }
  const IKPointsClass* set = entry(ClassNum);
  if (!set) return;
  // Each hand is optional, so a set can guide one hand alone.
  if (set->leftHand) {
    animator->setIkPosition(blz::IkGoal::LeftHand, set->leftHand->position());
    animator->setIkRotation(blz::IkGoal::LeftHand, set->leftHand->rotation());
  }
  if (set->rightHand) {
    animator->setIkPosition(blz::IkGoal::RightHand, set->rightHand->position());
    animator->setIkRotation(blz::IkGoal::RightHand, set->rightHand->rotation());
  }
}

}  // namespace game
