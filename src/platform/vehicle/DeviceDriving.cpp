#include "platform/vehicle/DeviceDriving.h"

#include "platform/input/Input.h"

namespace blz {

VehicleInput DeviceDriving::read(const Input& input) {
  const auto held = [&](SDL_Scancode a, SDL_Scancode b) {
    return input.keyHeld(a) || input.keyHeld(b);
  };
  VehicleInput keys;
  keys.throttle = held(SDL_SCANCODE_W, SDL_SCANCODE_UP) ? 1.0f : 0.0f;
  keys.brake = held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN) ? 1.0f : 0.0f;
  keys.steer = (held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) ? 1.0f : 0.0f) -
               (held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT) ? 1.0f : 0.0f);
  keys.handbrake = input.keyHeld(SDL_SCANCODE_SPACE);

  const Gamepads& pads = input.gamepads();
  if (!pads.connected()) return keys;
  VehicleInput pad;
  pad.throttle = pads.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  pad.brake = pads.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  pad.steer = pads.axis(SDL_CONTROLLER_AXIS_LEFTX);
  pad.handbrake = pads.buttonHeld(SDL_CONTROLLER_BUTTON_B);
  return VehicleInput::combine(keys, pad);
}

}  // namespace blz
