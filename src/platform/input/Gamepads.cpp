/*
 * Turns SDL controller events into one merged state for all pads. Each pad keeps its own held
 * buttons and axes, while pressed_ and released_ hold the frame's edges of the merged buttons.
 * beginFrame has to run before a frame's events, since it wipes those edges; handleEvent then
 * opens, closes or updates pads. The query methods combine the pads when asked.
 */
#include "platform/input/Gamepads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace blz {

namespace {

// The raw range is lopsided: -32768 / 32767 falls just below -1, so it is clamped.
float normalised(Sint16 raw) {
  return std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
}

// Stretches what lies beyond the dead zone over the full range, so the value grows from 0 instead
// of jumping to 0.15. For example, 0.575 gives (0.575 - 0.15) / 0.85 = 0.5.
float withDeadZone(float value) {
  float magnitude = std::abs(value);
  if (magnitude < Gamepads::kDeadZone) return 0;
  float scaled = (magnitude - Gamepads::kDeadZone) / (1.0f - Gamepads::kDeadZone);
  return std::copysign(std::min(scaled, 1.0f), value);
}

bool validButton(int button) {
  return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX;
}

}  // namespace

void Gamepads::closeAll() {
  for (Pad& pad : pads_)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  pads_.clear();
}

bool Gamepads::buttonHeld(SDL_GameControllerButton button) const {
  if (!validButton(button)) return false;
  return std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.held[button]; });
}

bool Gamepads::buttonPressed(SDL_GameControllerButton button) const {
  return validButton(button) && pressed_[button];
}

SDL_GameControllerButton Gamepads::firstButtonPressed() const {
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    if (pressed_[b]) return static_cast<SDL_GameControllerButton>(b);
  return SDL_CONTROLLER_BUTTON_INVALID;
}

bool Gamepads::buttonReleased(SDL_GameControllerButton button) const {
  return validButton(button) && released_[button];
}

float Gamepads::axis(SDL_GameControllerAxis axis) const {
  if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return 0;
  float furthest = 0;
  for (const Pad& pad : pads_)
    if (std::abs(pad.axes[axis]) > std::abs(furthest)) furthest = pad.axes[axis];
  // The dead zone is applied once, after the furthest raw value is chosen; on a tie the earlier
  // pad wins.
  return withDeadZone(furthest);
}

bool Gamepads::rumble(float strength, int milliseconds) {
  auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
  bool any = false;
  for (Pad& pad : pads_)
    if (pad.controller && SDL_GameControllerRumble(pad.controller, level, level,
                                                   static_cast<Uint32>(milliseconds)) == 0)
      any = true;
  return any;
}

void Gamepads::beginFrame() {
  pressed_.fill(false);
  released_.fill(false);
}

bool Gamepads::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, which is a device index that add opens; the other events carry an
      // instance id. The virtual pad has no device to open, so it is told apart first.
      if (event.cdevice.which == kVirtualPad)
        addVirtual();
      else
        add(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      remove(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      setButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* pad = find(event.caxis.which); pad && event.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
        pad->axes[event.caxis.axis] = normalised(event.caxis.value);
      return true;
    default:
      return false;
  }
}

void Gamepads::add(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::warning(std::string("Gamepad could not be opened: ") + SDL_GetError());
    return;
  }
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (find(id)) {  // SDL announces pads present at start-up once more
    // SDL counts opens of the same controller, so this gives back only the extra one and the
    // listed pad keeps working.
    SDL_GameControllerClose(controller);
    return;
  }
  const char* name = SDL_GameControllerName(controller);
  Log::info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
  pads_.push_back(Pad{.id = id, .controller = controller});
}

void Gamepads::addVirtual() {
  if (!find(kVirtualPad)) pads_.push_back(Pad{.id = kVirtualPad, .controller = nullptr});
}

void Gamepads::remove(SDL_JoystickID id) {
  Pad* pad = find(id);
  if (!pad) return;
  // Lets go of held buttons while the pad is still listed, because setButton looks it up by id.
  // Erasing it first would end the hold without a release edge.
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    if (pad->held[b]) setButton(id, b, false);
  if (pad->controller) {
    SDL_GameControllerClose(pad->controller);
    Log::info("Gamepad disconnected");
  }
  std::erase_if(pads_, [id](const Pad& p) { return p.id == id; });
}

Gamepads::Pad* Gamepads::find(SDL_JoystickID id) {
  for (Pad& pad : pads_)
    if (pad.id == id) return &pad;
  return nullptr;
}

// Edges follow the merged state: if one pad holds A and a second presses it, there is no new
// press, and the release comes only when both have let go.
void Gamepads::setButton(SDL_JoystickID id, int button, bool down) {
  Pad* pad = find(id);
  if (!pad || !validButton(button) || pad->held[button] == down) return;
  bool heldBefore = buttonHeld(static_cast<SDL_GameControllerButton>(button));
  pad->held[button] = down;
  bool heldAfter = buttonHeld(static_cast<SDL_GameControllerButton>(button));
  if (!heldBefore && heldAfter) pressed_[button] = true;
  if (heldBefore && !heldAfter) released_[button] = true;
}

}  // namespace blz
