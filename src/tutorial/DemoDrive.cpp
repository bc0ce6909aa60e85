/*
 * Leads the truck through a one-way sequence kept in flags: waiting, driving, reached, looking
 * around. The tap starts the drive; `onFrame` makes the later moves, using the count of truck
 * parts that the trigger callbacks keep. `Truck` must be set by the first frame, which
 * dereferences it.
 */
#include "tutorial/DemoDrive.h"

#include "missions/TruckHold.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void DemoDrive::onFirstFrame() {
  truckhold::killEngine(*Truck);
  truckhold::setDrag(*Truck, truckhold::kCallPendingDrag);
  blz::setActive(Controls, false);
  say("Your first drive: get to know the truck");
}

void DemoDrive::TapToDrive() {
  // Further taps change nothing, nor does one after the truck is held in the zone.
  if (driving_ || reached_) return;
  driving_ = true;
  blz::setActive(TapBtn, false);
  blz::setActive(Controls, true);
  truckhold::setDrag(*Truck, truckhold::kFreeDrag);
  truckhold::startEngine(*Truck);
  say("Drive up the road and stop in the yellow zone");
}

void DemoDrive::onFrame() {
  if (driving_ && partsInZone_ > 0 && Truck) {
    const auto* vehicle = Truck->component<blz::VehicleController>();
    // A truck without a vehicle component counts as standing.
    if (!vehicle || vehicle->speedKmh() < stoppedKmh) reach();
    return;
  }
  // An unset `Pages` counts as read, so the camera lesson then starts on the frame after the stop.
  if (!reached_ || lookingAround_ || (Pages && Pages->activeInScene())) return;
  lookingAround_ = true;
  blz::setActive(CameraSwipePanel, true);
  say("Now look around the truck");
}

void DemoDrive::onTriggerEnter(const blz::Contact& contact) {
  if (isTruck(contact)) ++partsInZone_;
}

void DemoDrive::onTriggerLeave(const blz::Contact& contact) {
  // The check keeps an unmatched leave from taking the count below 0, which would hide the next
  // enter.
  if (isTruck(contact) && partsInZone_ > 0) --partsInZone_;
}

bool DemoDrive::isTruck(const blz::Contact& contact) const {
  if (!Truck) return false;
  const blz::SceneObject* other = contact.otherBody ? contact.otherBody.get() : contact.other.get();
  return other && (other == Truck.get() || other->isDescendantOf(*Truck));
}

void DemoDrive::reach() {
  reached_ = true;
  // Clearing this lets `onFrame` go on to the camera lesson.
  driving_ = false;
  truckhold::setDrag(*Truck, truckhold::kLockedDrag);
  truckhold::killEngine(*Truck);
  blz::setActive(Controls, false);
  blz::setActive(HereYouGo, true);
  say("Here you go! Parked in the zone, as at a fire");
}

void DemoDrive::say(const char* objective) {
  if (Objective) Objective->setText(objective);
}

}  // namespace game
