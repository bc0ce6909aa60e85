#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace game {

// The demo's camera lesson, on its panel: while the panel is up, a finger or the mouse dragged
// across the screen (or the cannon's keys, Q and E) swings the view round the truck; once
// the drags add up to `swipeNeeded` pixels the lesson is done and the demo controller is told.
class CameraSwipeLesson : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> Camera;  // the demo's camera; its chase behaviour rests meanwhile
  blz::Ref<blz::SceneObject> Target;  // the truck
  blz::Ref<blz::Image> Progress;      // filled as the drags add up
  float swipeNeeded = 700;            // screen pixels
  float degreesPerPixel = 0.35f;
  float keyPixelsPerSecond = 500;  // a held key counts as a drag this fast
  float distance = 11;
  float height = 5;

  void onEnable() override;
  void onFrame() override;

  float swiped() const { return swiped_; }

 private:
  float dragThisFrame() const;
  void placeCamera();

  float yaw_ = 0;  // degrees round the truck, 0 behind it
  float swiped_ = 0;
  bool done_ = false;
};

}  // namespace game
