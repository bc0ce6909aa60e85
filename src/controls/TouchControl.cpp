#include "controls/TouchControl.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace game {

void TouchControl::onFrame() {
  const auto* input = engine().findService<blz::Input>();
  const float dt = time().delta();
  if (!input || dt <= 0) return;
  const blz::Pointer& pointer = input->pointer();
  // A press on a button is the UI's; only a drag that starts off the UI turns the model.
  if (pointer.pressed) dragging_ = anywhere ? !input->pointerConsumedByUi() : pressedOnObject_;
  if (!pointer.down) dragging_ = pressedOnObject_ = false;
  float degrees = 0;
  if (dragging_) {
    degrees = -pointer.dragDelta.x * rotationSpeed;
    // The release speed is the drag's recent speed, smoothed, so one jerky frame is no flick.
    spin_ = std::clamp(glm::mix(spin_, degrees / dt, 0.3f), -kMaxSpin, kMaxSpin);
  } else {
    spin_ *= std::max(0.0f, 1.0f - damping * dt);
    degrees = spin_ * dt;
  }
  if (degrees == 0) return;
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), blz::kWorldUp);
  object().setRotation(turn * object().rotation());
}

}  // namespace game
