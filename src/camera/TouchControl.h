#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Drag-to-rotate: a sideways drag of the mouse or a finger anywhere off the UI turns the object
// about the vertical, and it keeps turning a moment after release, slowing to a stop (the
// truck on show in the garage).
class TouchControl : public blz::Behaviour {
 public:
  float rotationSpeed = 0.4f;  // degrees per pixel dragged
  float damping = 4;           // how fast the turn left after release dies away, per second
  static constexpr float kMaxSpin = 360;  // degrees per second after a release

  void onFrame() override;

  float spin() const { return spin_; }

 private:
  float spin_ = 0;  // degrees per second
  bool dragging_ = false;
};

}  // namespace game
