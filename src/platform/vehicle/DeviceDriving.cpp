/*
 * Builds one VehicleInput from held actions and, when a gamepad is connected, merges its analogue
 * axes into it.
 */
#include "platform/vehicle/DeviceDriving.h"

#include "platform/input/Input.h"

namespace blz {

VehicleInput DeviceDriving::read(const Input& input) {
  const auto held = [&](ControlAction action) { return input.actionHeld(action) ? 1.0f : 0.0f; };
  VehicleInput buttons;
  buttons.throttle = held(ControlAction::Accelerate);
  buttons.brake = held(ControlAction::BrakeReverse);
  // Right alone gives 1, left alone -1, and both together cancel to 0.
  buttons.steer = held(ControlAction::SteerRight) - held(ControlAction::SteerLeft);
  buttons.handbrake = input.actionHeld(ControlAction::Handbrake);

  const Gamepads& pads = input.gamepads();
  if (!pads.connected()) return buttons;
  // Only the axes are read here; the handbrake keeps its default, since pad buttons already arrive
  // as actions.
  VehicleInput pad;
  pad.throttle = pads.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  pad.brake = pads.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  pad.steer = pads.axis(SDL_CONTROLLER_AXIS_LEFTX);
  return VehicleInput::combine(buttons, pad);
}

}  // namespace blz
