#pragma once

#include <array>
#include <vector>

#include "platform/sdl/SdlLibrary.h"

namespace blz {

// The connected gamepads through SDL's game controller interface, plugged and unplugged at any
// time. The game has one player, so the pads are read merged: a button is held when it is held
// on any pad, an axis reads the pad pushing it furthest. Main thread only.
class Gamepads {
 public:
  // The instance id of the injected virtual pad (real pads have ids from 0 up).
  static constexpr SDL_JoystickID kVirtualPad = -2;
  // Stick values closer to rest than this read as 0 (worn sticks never quite centre).
  static constexpr float kDeadZone = 0.15f;

  Gamepads() = default;
  ~Gamepads() { closeAll(); }
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  bool connected() const { return !pads_.empty(); }
  int count() const { return static_cast<int>(pads_.size()); }

  bool buttonHeld(SDL_GameControllerButton button) const;
  bool buttonPressed(SDL_GameControllerButton button) const;
  bool buttonReleased(SDL_GameControllerButton button) const;
  // A button that went down this frame, the lowest-numbered if several did; INVALID if none.
  SDL_GameControllerButton firstButtonPressed() const;
  // Sticks -1..1 (left and up are negative, as SDL reports them), triggers 0..1; dead zone
  // applied and the rest rescaled to the full range.
  float axis(SDL_GameControllerAxis axis) const;

  // Rumbles every real pad at `strength` (0..1) for `milliseconds`; false when none can.
  bool rumble(float strength, int milliseconds);

  // Closes every pad (before SDL's controller subsystem shuts down).
  void closeAll();

  // Called by Input: clears this frame's edges; applies one controller event (device added or
  // removed, button, axis) and says whether it was one.
  void beginFrame();
  bool handleEvent(const SDL_Event& event);

 private:
  struct Pad {
    SDL_JoystickID id;
    SDL_GameController* controller;  // null for the virtual pad
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> held{};
    std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
  };
  void add(int deviceIndex);
  void addVirtual();
  void remove(SDL_JoystickID id);
  Pad* find(SDL_JoystickID id);
  void setButton(SDL_JoystickID id, int button, bool down);

  std::vector<Pad> pads_;
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> pressed_{};
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> released_{};
};

}  // namespace blz
