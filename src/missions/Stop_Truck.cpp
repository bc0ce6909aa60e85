/*
 * Applies the braking drag to both trucks when a "Player" object enters, so it needn't know which
 * one is driven.
 */
#include "missions/Stop_Truck.h"

#include "missions/TruckHold.h"
#include "platform/core/SceneObject.h"

namespace game {

void Stop_Truck::onTriggerEnter(const blz::Contact& contact) {
  if (!contact.other || !contact.other->hasTag("Player")) return;
  truckhold::setDrag(*GreenOrginalTruck, truckhold::kBrakingDrag);
  truckhold::setDrag(*YellowOrginalTruck, truckhold::kBrakingDrag);
}

}  // namespace game
