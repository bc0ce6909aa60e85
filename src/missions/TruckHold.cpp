#include "missions/TruckHold.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"

namespace game::truckhold {

namespace {
// The truck's body and controller sit on its root; a reference may name a part of the truck.
template <class T>
T* onTruck(blz::SceneObject& truck) {
  if (T* own = truck.component<T>()) return own;
  if (T* above = truck.findInAncestors<T>()) return above;
  return truck.findInSubtree<T>(true);
}
}  // namespace

void setDrag(blz::SceneObject& truck, float drag) {
  if (auto* body = onTruck<blz::RigidBody>(truck)) body->drag = drag;
}

void startEngine(blz::SceneObject& truck) {
  if (auto* vehicle = onTruck<blz::VehicleController>(truck)) vehicle->startEngine();
}

void killEngine(blz::SceneObject& truck) {
  if (auto* vehicle = onTruck<blz::VehicleController>(truck)) vehicle->killEngine();
}

}  // namespace game::truckhold
