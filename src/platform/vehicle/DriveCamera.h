#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {

class SceneObject;

// On the DriveCamera object (beside its Camera): while active it follows the truck from behind
// and above, easing after it so bumps and turns do not jerk the view, and looks at a point
// above the truck. Without a target it follows the first active truck with a VehicleController.
// Activated after an incident view, it jumps straight behind the truck. A wall between the
// truck and its place (a building beside a truck on the pavement) brings it in front of the
// wall, so the view never shows the inside of a building (`sightHeight`, `clearance`).
class DriveCamera : public Behaviour {
 public:
  Ref<SceneObject> target;
  float distance = 10.5f;     // behind the truck, metres
  float height = 5.5f;        // above the truck's origin
  float lookHeight = 1.0f;    // the point it looks at, above the truck's origin...
  float lookAhead = 7;        // ...and ahead of it, so the road in front shows over the cab
  float followSharpness = 4;  // 1/s: how quickly it closes on its place behind the truck
  float turnSharpness = 3;    // 1/s: how quickly it swings round when the truck turns
  float maxLagDegrees = 20;   // it never falls further behind the truck's heading, so it stays calm
                              // in a turn instead of swinging out wide
  // In a turn it looks where the truck is turning to: its heading `turnLeadSeconds` ahead at
  // the present rate of turn, at most `maxLeanDegrees` off the truck's heading.
  float turnLeadSeconds = 0.6f;
  float maxLeanDegrees = 18;
  // It keeps out of buildings and walls: where the line from over the truck's roof to its place
  // meets one, it stands short of it on that line, `clearance` away, so the view never shows a
  // wall from inside. It comes in at once and eases back out as it follows.
  float sightHeight = 3.5f;  // above the truck's origin: over the roof and the ladder
  float clearance = 0.5f;    // metres, wider than the near corners of its view

  // Puts the camera at its place behind the truck at once.
  void snap();
  // Shakes the view by up to `metres`, dying away over `seconds` (a crash).
  void shake(float metres, float seconds);

  void onEnable() override;
  void onLateFrame() override;

 private:
  SceneObject* followed() const;
  glm::vec3 headingOf(const SceneObject& truck) const;
  glm::vec3 easedHeading(const glm::vec3& wanted, float seconds) const;
  glm::vec3 lookDirection(const glm::vec3& truckHeading, float seconds);

  glm::vec3 clearOfWalls(const SceneObject& truck, const glm::vec3& wanted);
  glm::vec3 shakeOffset() const;

  glm::vec3 heading_{0, 0, -1};
  glm::vec3 truckHeading_{0, 0, -1};  // the truck's, a frame ago
  float lean_ = 0;                    // radians, eased
  float shakeMetres_ = 0;
  float shakeSeconds_ = 0;
  float shakeLeft_ = 0;
};

}  // namespace blz
