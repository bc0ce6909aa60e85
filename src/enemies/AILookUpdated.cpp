/*
 * Spends a frame without a target on searching within Distance; turning begins on the following
 * frame.
 */
#include "enemies/AILookUpdated.h"

#include "enemies/TargetSearch.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {

void AILookUpdated::onFrame() {
  if (!target)
    target = targetsearch::nearest(engine(), object(), TargetTag, Distance);
  else
    targetsearch::turnTowards(object(), *target, time().delta() * kTurnRate);
}

}  // namespace game
