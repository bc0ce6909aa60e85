#pragma once

namespace blz {
class SceneObject;
}

// The missions hold and free the truck through its rigid body's linear drag together with the
// vehicle controller's engine.
namespace game::truckhold {

inline constexpr float kCallPendingDrag = 10;  // engine off while the call waits
inline constexpr float kLockedDrag = 100;      // parked, or in a fail zone
inline constexpr float kBrakingDrag = 20;      // braking zone
inline constexpr float kFreeDrag = 0.01f;      // free driving

void setDrag(blz::SceneObject& truck, float drag);
void startEngine(blz::SceneObject& truck);
void killEngine(blz::SceneObject& truck);

}  // namespace game::truckhold
