/*
 * Takes the truck from waiting (both flags false) through driving to reached, which is final
 * because nothing clears reached_. Each step sets the drag, the engine, the controls and the
 * objective text together.
 */
#include "tutorial/DemoDrive.h"

#include "missions/TruckHold.h"

namespace game {

void DemoDrive::onFirstFrame() {
  truckhold::killEngine(*Truck);
  truckhold::setDrag(*Truck, truckhold::kCallPendingDrag);
  blz::setActive(Controls, false);
  say("Your first drive: get to know the truck");
}

void DemoDrive::TapToDrive() {
  if (driving_ || reached_) return;
  driving_ = true;
  blz::setActive(TapBtn, false);
  blz::setActive(Controls, true);
  truckhold::setDrag(*Truck, truckhold::kFreeDrag);
  truckhold::startEngine(*Truck);
  say("Drive into the yellow ring ahead");
}

void DemoDrive::onTriggerEnter(const blz::Contact& contact) {
  if (reached_ || !Truck) return;
  // The contact's body is preferred to its plain object, and a descendant of the truck counts as
  // the truck, so a child part touching the ring ends the drive too.
  const blz::SceneObject* other = contact.otherBody ? contact.otherBody.get() : contact.other.get();
  if (!other || (other != Truck.get() && !other->isDescendantOf(*Truck))) return;
  reached_ = true;
  driving_ = false;
  truckhold::setDrag(*Truck, truckhold::kLockedDrag);
  truckhold::killEngine(*Truck);
  blz::setActive(Controls, false);
  blz::setActive(HereYouGo, true);
  blz::setActive(CameraSwipePanel, true);
  say("Here you go! Now look around the truck");
}

void DemoDrive::say(const char* objective) {
  if (Objective) Objective->setText(objective);
}

}  // namespace game
