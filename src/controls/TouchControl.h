#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Drag-to-rotate: a sideways drag of the mouse or a finger turns the object about the vertical,
// and it keeps turning a moment after release, slowing to a stop (the trucks on show in the
// garage). The drag must start on the object's collider, or with `anywhere` anywhere off the UI.
class TouchControl : public blz::Behaviour {
 public:
  float rotationSpeed = 0.4f;  // degrees per pixel dragged
  float damping = 4;           // how fast the turn left after release dies away, per second
  bool anywhere = false;
  static constexpr float kMaxSpin = 360;  // degrees per second after a release

  void onPointerPress() override { pressedOnObject_ = true; }
  void onFrame() override;

  float spin() const { return spin_; }

 private:
  float spin_ = 0;  // degrees per second
  bool dragging_ = false;
  bool pressedOnObject_ = false;
};

}  // namespace game
