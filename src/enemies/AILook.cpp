/*
 * Spends a physics step without a target on searching at unlimited range; turning begins on the
 * following step.
 */
#include "enemies/AILook.h"

#include "enemies/TargetSearch.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {

void AILook::onPhysicsStep() {
  if (!target)
    target = targetsearch::nearest(engine(), object(), TargetTag, kUnlimited);
  else
    targetsearch::turnTowards(object(), *target, time().delta() * kTurnRate);
}

}  // namespace game
