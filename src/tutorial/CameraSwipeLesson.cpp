/*
 * Swings a camera round a target by the player's drags and measures how much has been dragged.
 * Enabling resets the tally, rests the chase camera and works out the starting angle. Each frame
 * then adds the signed drag to the angle and its size to the tally, and places the camera anew,
 * also after the lesson is done.
 */
#include "tutorial/CameraSwipeLesson.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/vehicle/DriveCamera.h"
#include "tutorial/DemoController.h"

namespace game {

void CameraSwipeLesson::onEnable() {
  swiped_ = 0;
  done_ = false;
  if (!Camera || !Target) return;
  if (auto* chase = Camera->component<blz::DriveCamera>()) chase->setEnabled(false);
  // Start from where the chase camera left the view, so the lesson begins without a jump.
  const glm::vec3 offset = Camera->position() - Target->position();
  // The signed angle from straight behind to the camera, seen from above. With behind (0, 0, 1)
  // and an offset of (5, 0, 0) it is atan2(5, 0), 90 degrees, and the turn in `placeCamera` leads
  // back to that side.
  const glm::vec3 behind = -Target->forward();
  yaw_ = glm::degrees(std::atan2(behind.z * offset.x - behind.x * offset.z,
                                 behind.x * offset.x + behind.z * offset.z));
  if (Progress) Progress->fillAmount = 0;
}

void CameraSwipeLesson::onFrame() {
  if (!Camera || !Target) return;
  const float drag = dragThisFrame();
  yaw_ += drag * degreesPerPixel;
  // Both directions count: 400 pixels right and 300 left make 700, though the view ends only 35
  // degrees round at 0.35 degrees per pixel.
  swiped_ += std::abs(drag);
  placeCamera();
  if (Progress) Progress->fillAmount = std::min(1.0f, swiped_ / swipeNeeded);
  if (done_ || swiped_ < swipeNeeded) return;
  // Tells the controller once per enabling.
  done_ = true;
  if (DemoController::instance) DemoController::instance->CameraSwipe();
}

float CameraSwipeLesson::dragThisFrame() const {
  const blz::Input* input = engine().findService<blz::Input>();
  if (!input) return 0;
  float drag = 0;
  if (input->pointer().down) drag += input->pointer().dragDelta.x;
  // The finger that is also the pointer is skipped, or its drag would count twice.
  for (const blz::Pointer& finger : input->touches())
    if (finger.down && finger.id != input->pointer().id) drag += finger.dragDelta.x;
  // The cannon's keys (Q and E) and never the steering keys, which the lesson must not
  // teach to mean anything else.
  float keys = 0;
  if (input->actionHeld(blz::ControlAction::CannonLeft)) keys = -1;
  // With both keys held, right wins.
  if (input->actionHeld(blz::ControlAction::CannonRight)) keys = 1;
  return drag + keys * keyPixelsPerSecond * time().delta();
}

void CameraSwipeLesson::placeCamera() {
  const glm::vec3 behind = -Target->forward();
  const glm::quat turn = glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0));
  glm::vec3 flat = turn * glm::vec3(behind.x, 0, behind.z);
  if (glm::length(flat) > 1e-4f) flat = glm::normalize(flat);
  const glm::vec3 centre = Target->position();
  Camera->setPosition(centre + flat * distance + glm::vec3(0, height, 0));
  Camera->lookAt(centre + glm::vec3(0, 1.2f, 0));
}

}  // namespace game
