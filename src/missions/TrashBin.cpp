/*
 * Parks the truck at an incident. The trigger callbacks raise the parking panel for a
 * Player-tagged object, and waiting() goes ahead only once that panel is off. It then poses and
 * locks the truck, swaps the driving view for water and ladder controls, and leaves the release of
 * the drag to wait().
 */
#include "missions/TrashBin.h"

#include "gameplay/LevelRule.h"
#include "gameplay/gameManager.h"
#include "missions/DrivingView.h"
#include "missions/ScaleVisibility.h"
#include "missions/TruckHold.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace game {

namespace {
constexpr double kSettleSeconds = 3;
constexpr const char* kPlayerTag = "Player";
}  // namespace

void TrashBin::onFirstFrame() {
  instance = this;
  MoveUpButton->setActive(false);
  MoveDownButton->setActive(false);
  SafeLayer->setActive(false);
}

void TrashBin::onTriggerEnter(const blz::Contact& contact) {
  truckInZone(contact);
}

// Repeats the enter test, so a truck already inside still gets the panel once InsideCheck turns
// false.
void TrashBin::onTriggerStay(const blz::Contact& contact) {
  truckInZone(contact);
}

void TrashBin::truckInZone(const blz::Contact& contact) {
  if (!InsideCheck && contact.other && contact.other->hasTag(kPlayerTag))
    ParkingPanel->setActive(true);
}

void TrashBin::onTriggerLeave(const blz::Contact& contact) {
  if (contact.other && contact.other->hasTag(kPlayerTag)) ParkingPanel->setActive(false);
}

void TrashBin::waiting() {
  // An active panel means parking isn't finished; nothing has been changed yet at this point.
  if (ParkingPanel->activeFlag()) return;
  OriginalTruck->setPose(Particles->position(), Particles->localRotation());
  StairMovement->setEnabled(true);
  ParkingArea->setActive(false);
  truckhold::setDrag(*OriginalTruck, truckhold::kLockedDrag);
  truckhold::killEngine(*OriginalTruck);
  drivingview::show(*Camera, false);
  WaterPaticles->setActive(true);
  gameManager::instance->CannonSetting();
  SafeLayer->setActive(true);
  if (LevelRule::of(gameManager::instance->LevelNumber).ladderButtons) {
    MoveUpButton->setActive(true);
    MoveDownButton->setActive(true);
  }
  // Drag stays at 100 for 3 s, then wait() lowers it to 0.01.
  callLater("wait", kSettleSeconds);
}

// Lets the parked truck settle on its wheels; the engine stays off.
void TrashBin::wait() {
  truckhold::setDrag(*OriginalTruck, truckhold::kFreeDrag);
}

}  // namespace game
