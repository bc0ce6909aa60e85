/*
 * Turns keys and a gamepad into one VehicleInput. Both read functions start from the held actions
 * as 0 or 1 and finish by combining the pad's triggers and stick with them; the longer one runs
 * throttle and steering through their ramps in between, so the ramps shape the keys but not the
 * pad's axes.
 */
#include "platform/vehicle/DeviceDriving.h"

#include "platform/input/Input.h"
#include "platform/input/KeyRamp.h"

namespace blz {

VehicleInput DeviceDriving::read(const Input& input) {
  return withPad(input, buttons(input));
}

VehicleInput DeviceDriving::read(const Input& input, KeyRamp* throttle, KeyRamp& steer,
                                 float seconds) {
  VehicleInput shaped = buttons(input);
  if (throttle) shaped.throttle = throttle->step(shaped.throttle, seconds);
  shaped.steer = steer.step(shaped.steer, seconds);
  return withPad(input, shaped);
}

VehicleInput DeviceDriving::buttons(const Input& input) {
  const auto held = [&](ControlAction action) { return input.actionHeld(action) ? 1.0f : 0.0f; };
  VehicleInput buttons;
  buttons.throttle = held(ControlAction::Accelerate);
  buttons.brake = held(ControlAction::BrakeReverse);
  // Right alone gives 1, left alone -1, and both together cancel to 0.
  buttons.steer = held(ControlAction::SteerRight) - held(ControlAction::SteerLeft);
  buttons.handbrake = input.actionHeld(ControlAction::Handbrake);
  return buttons;
}

VehicleInput DeviceDriving::withPad(const Input& input, const VehicleInput& buttons) {
  const Gamepads& pads = input.gamepads();
  if (!pads.connected()) return buttons;
  VehicleInput pad;
  pad.throttle = pads.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  pad.brake = pads.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  pad.steer = pads.axis(SDL_CONTROLLER_AXIS_LEFTX);
  return VehicleInput::combine(buttons, pad);
}

}  // namespace blz
