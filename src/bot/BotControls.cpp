/*
 * Turns driving commands, taps and key presses into injected input. A tap goes ahead only after a
 * hit test at the element's centre. Axes, keys and the handbrake are remembered as last sent, so a
 * command repeated every frame injects only changes, and releaseAll knows which keys to let go.
 * The virtual pad is connected by the first call that drives or turns the cannon with it.
 */
#include "bot/BotControls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace game {

BotControls::BotControls(blz::Engine& engine)
    : input_(engine.service<blz::Input>()), ui_(engine.service<blz::UiSystem>()) {}

bool BotControls::tap(blz::SceneObject& element) {
  const std::optional<glm::vec2> centre = centreIfReachable(element);
  if (!centre) return false;
  input_.injectTap(*centre);
  return true;
}

bool BotControls::reachable(blz::SceneObject& element) {
  return centreIfReachable(element).has_value();
}

std::optional<glm::vec2> BotControls::centreIfReachable(blz::SceneObject& element) {
  const auto rect = ui_.screenRect(element);
  if (!rect) {
    refusal_ = element.path() + " is not on screen";
    return std::nullopt;
  }
  const glm::vec2 centre(rect->x + rect->width / 2, rect->y + rect->height / 2);
  blz::SceneObject* hit = ui_.elementAt(centre);
  // The element found at the centre may be a child of the wanted one, such as a label on a button,
  // and still counts. A parent or a sibling in front does not.
  if (!hit || !(hit == &element || hit->isDescendantOf(element))) {
    refusal_ =
        element.path() + " is covered by " + (hit ? hit->path() : "nothing that takes a tap");
    return std::nullopt;
  }
  // reachable() runs this check too, so refusal_ describes the latest check of either kind and is
  // empty after a success.
  refusal_.clear();
  return centre;
}

void BotControls::point(glm::vec2 at, bool down) {
  input_.injectPointer(at, down);
}

float BotControls::rawAxis(float value) {
  if (value == 0) return 0;
  const float dead = blz::Gamepads::kDeadZone;
  // With a dead zone of 0.2, 0.5 becomes 0.2 + 0.5 * 0.8 = 0.6. Zero returns earlier, since here
  // it would land on the edge of the dead zone instead of at rest.
  return std::copysign(dead + std::min(std::abs(value), 1.0f) * (1 - dead), value);
}

void BotControls::setAxis(SDL_GameControllerAxis axis, float value) {
  if (axes_[axis] == value) return;
  axes_[axis] = value;
  input_.injectGamepadAxis(axis, rawAxis(value));
}

void BotControls::connectPad() {
  if (padConnected_) return;
  input_.injectGamepadConnected(true);
  padConnected_ = true;
}

void BotControls::drive(const DriveCommand& command) {
  connectPad();
  // Backing up is the brake pedal held at a standstill, as on the pad a person holds.
  const float forward = std::clamp(command.throttle, 0.0f, 1.0f);
  // Two sources share one trigger: throttle -0.6 with brake 0.2 gives 0.6 here, while forward is
  // clamped to 0.
  const float brake = std::clamp(std::max(command.brake, -command.throttle), 0.0f, 1.0f);
  setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, forward);
  setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, brake);
  setAxis(SDL_CONTROLLER_AXIS_LEFTX, std::clamp(command.steer, -1.0f, 1.0f));
  if (command.handbrake != handbrake_) {
    handbrake_ = command.handbrake;
    pressHandbrake(handbrake_);
  }
}

void BotControls::driveWithKeys(const DriveCommand& command) {
  constexpr float kHalfWay = 0.5f;
  holdActionKey((blz::ControlAction::Accelerate), command.throttle >= kHalfWay);
  holdActionKey((blz::ControlAction::BrakeReverse),
                command.brake >= kHalfWay || command.throttle <= -kHalfWay);
  holdActionKey((blz::ControlAction::SteerLeft), command.steer <= -kHalfWay);
  holdActionKey((blz::ControlAction::SteerRight), command.steer >= kHalfWay);
  holdActionKey((blz::ControlAction::Handbrake), command.handbrake);
}

void BotControls::holdActionKey(blz::ControlAction action, bool down) {
  const SDL_Scancode key = input_.bindings().key(action, 0);
  if (key != SDL_SCANCODE_UNKNOWN) holdKey(key, down);
}

// On whatever the player has bound the handbrake to: its pad button, else its first key. The
// release goes to what the press went to.
void BotControls::pressHandbrake(bool down) {
  if (down) {
    const blz::ControlBindings& bindings = input_.bindings();
    handbrakePad_ = bindings.padButton(blz::ControlAction::Handbrake);
    handbrakeKey_ = handbrakePad_ == SDL_CONTROLLER_BUTTON_INVALID
                        ? bindings.key(blz::ControlAction::Handbrake, 0)
                        : SDL_SCANCODE_UNKNOWN;
  }
  if (handbrakePad_ != SDL_CONTROLLER_BUTTON_INVALID)
    input_.injectGamepadButton(handbrakePad_, down);
  else if (handbrakeKey_ != SDL_SCANCODE_UNKNOWN)
    holdKey(handbrakeKey_, down);
}

void BotControls::turnCannon(float control) {
  connectPad();
  // The stick's axis is positive to the right and control is positive to the left, hence the sign.
  setAxis(SDL_CONTROLLER_AXIS_RIGHTX, -std::clamp(control, -1.0f, 1.0f));
}

void BotControls::holdKey(SDL_Scancode key, bool down) {
  if (keys_[key] == down) return;
  keys_[key] = down;
  input_.injectKey(key, down);
}

void BotControls::releaseAll() {
  // Without this check a release would connect a pad that was never used, because drive and
  // turnCannon both call connectPad.
  if (padConnected_) {
    drive({});
    turnCannon(0);
  }
  for (int key = 0; key < SDL_NUM_SCANCODES; ++key)
    if (keys_[key]) holdKey(static_cast<SDL_Scancode>(key), false);
}

}  // namespace game
