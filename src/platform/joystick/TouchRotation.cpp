/*
 * Turns an object about the vertical from one axis value per frame, summed from drag, keys and
 * stick and clamped to -1..1, or taken from the bot when it has set one. The yaw is integrated
 * here and written over the object's local rotation, so a turn made elsewhere is lost at the next
 * frame. A drag belongs to the pointer that began it on the pad until that pointer lifts, even
 * outside the pad.
 */
#include "platform/joystick/TouchRotation.h"

#include <algorithm>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/ui/UiLayoutPass.h"

namespace blz {

void TouchRotation::onCreate() {
  yaw_ = wrapAngle(object().localAngles().y);
}

void TouchRotation::onFrame() {
  const float seconds = time().delta();
  axis_ = readAxis(seconds);
  yaw_ += axis_ * sensitivity * seconds;
  // The limits are sorted first because std::clamp needs low before high; entered the wrong way
  // round they still work.
  yaw_ =
      std::clamp(yaw_, std::min(minimumAngle, maximumAngle), std::max(minimumAngle, maximumAngle));
  object().setLocalRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)));
}

void TouchRotation::onDisable() {
  dragging_.reset();
  axis_ = 0;
  // A zero direction resets the ramp, so a key still held on re-enabling starts again from its tap
  // share.
  keys.step(0, 0);
}

float TouchRotation::readAxis(float seconds) {
  // Read even while the bot steers, so lastDrag_ keeps up with the finger and control returns
  // without a jump.
  const float drag = dragAxis(seconds);
  if (botAxis_) return std::clamp(*botAxis_, -1.0f, 1.0f);
  const Input* input = engine().findService<Input>();
  if (!input) return drag;
  return std::clamp(drag + keyAxis(*input, seconds) + stickAxis(*input), -1.0f, 1.0f);
}

float TouchRotation::keyAxis(const Input& input, float seconds) {
  const float direction = (input.actionHeld(ControlAction::CannonLeft) ? 1.0f : 0.0f) -
                          (input.actionHeld(ControlAction::CannonRight) ? 1.0f : 0.0f);
  return keys.step(direction, seconds);
}

float TouchRotation::stickAxis(const Input& input) const {
  const float push = -input.gamepads().axis(SDL_CONTROLLER_AXIS_RIGHTX);
  const float expo = std::clamp(stickExpo, 0.0f, 1.0f);
  // Squaring keeps the sign of the push: with expo 0.6, half a push gives 0.5 * (0.4 + 0.6 * 0.25)
  // = 0.275, a full one 1.
  return push * (1 - expo + expo * push * push);
}

float TouchRotation::dragAxis(float seconds) {
  const Input* input = engine().findService<Input>();
  if (!input || !touchPad) {
    dragging_.reset();
    return 0;
  }
  // The fingers down now, or the mouse while its button is held.
  std::optional<glm::vec2> at;
  const auto fingerAt = [&](std::int64_t id) -> std::optional<glm::vec2> {
    for (const Pointer& t : input->touches())
      if (t.id == id && t.down) return t.position;
    if (input->touches().empty() && input->pointer().id == id && input->pointer().down)
      return input->pointer().position;
    return std::nullopt;
  };
  if (dragging_) {
    at = fingerAt(*dragging_);
    if (!at) dragging_.reset();
  } else {
    std::vector<Pointer> candidates = input->touches();
    if (candidates.empty()) candidates.push_back(input->pointer());
    // The layout is only worth making when a finger is down to test against the pad.
    const bool anyDown =
        std::any_of(candidates.begin(), candidates.end(), [](const Pointer& p) { return p.down; });
    const std::optional<UiLayoutPass> placed =
        anyDown ? std::optional<UiLayoutPass>(std::in_place, engine()) : std::nullopt;
    const PlacedElement* pad = placed ? placed->find(*touchPad) : nullptr;
    for (const Pointer& p : candidates)
      if (p.down && pad && pad->contains(p.position)) {
        dragging_ = p.id;
        lastDrag_ = p.position;
        // The first frame only records where the drag began; movement counts from the next.
        return 0;
      }
  }
  if (!dragging_ || seconds <= 0 || dragSpeedForFullAxis <= 0) return 0;
  const float moved = at->x - lastDrag_.x;
  lastDrag_ = *at;
  // 6 pixels left in 0.02 s at 600 pixels per second is 6 / 12, so half axis.
  return std::clamp(-moved / (seconds * dragSpeedForFullAxis), -1.0f, 1.0f);
}

}  // namespace blz
