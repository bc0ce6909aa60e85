#include "platform/vehicle/DriveCamera.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/vehicle/VehicleController.h"

namespace blz {

namespace {
// The share of the way to close in `seconds` at a given sharpness, independent of frame rate.
float ease(float sharpness, float seconds) {
  return 1 - std::exp(-sharpness * seconds);
}
}  // namespace

SceneObject* DriveCamera::followed() const {
  if (target) return target.get();
  auto* vehicle = engine().findComponent<VehicleController>();
  return vehicle ? &vehicle->object() : nullptr;
}

glm::vec3 DriveCamera::headingOf(const SceneObject& truck) const {
  glm::vec3 forward = truck.forward();
  forward.y = 0;
  return glm::length(forward) > 1e-3f ? glm::normalize(forward) : heading_;
}

void DriveCamera::snap() {
  SceneObject* truck = followed();
  if (!truck) return;
  heading_ = headingOf(*truck);
  const glm::vec3 at = truck->position();
  object().setPosition(at - heading_ * distance + glm::vec3(0, height, 0));
  object().lookAt(at + glm::vec3(0, lookHeight, 0));
}

void DriveCamera::onEnable() {
  snap();
}

void DriveCamera::onLateFrame() {
  SceneObject* truck = followed();
  if (!truck) return;
  const float dt = time().delta();
  const glm::vec3 wanted = headingOf(*truck);
  heading_ = glm::normalize(heading_ + (wanted - heading_) * ease(turnSharpness, dt) +
                            glm::vec3(1e-6f, 0, 0));
  const glm::vec3 at = truck->position();
  const glm::vec3 place = at - heading_ * distance + glm::vec3(0, height, 0);
  SceneObject& self = object();
  self.setPosition(self.position() + (place - self.position()) * ease(followSharpness, dt));
  self.lookAt(at + glm::vec3(0, lookHeight, 0));
}

}  // namespace blz
