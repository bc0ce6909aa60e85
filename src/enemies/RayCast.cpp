/*
 * Casts one ray per physics step and colours the cross-hair by the object hit; the drone layer or
 * the drone tag is enough alone.
 */
#include "enemies/RayCast.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Image.h"

namespace game {

void RayCast::onPhysicsStep() {
  const auto hit =
      blz::PhysicsWorld::of(engine()).raycast(object().position(), object().forward(), Range);
  if (!hit || !hit->object || !CrossHair) return;
  const bool drone = hit->object->layer() == kDroneLayer || hit->object->hasTag(kDroneTag);
  CrossHair->color = drone ? kOnDrone : kOffDrone;
}

}  // namespace game
