#pragma once

#include <array>
#include <string_view>

namespace blz {

// What the player can do with a key or a gamepad button, in the order the controls page lists
// them. The sticks and triggers (steering, throttle, brake, the cannon's turn) always work
// besides these.
enum class ControlAction {
  Accelerate,
  BrakeReverse,
  SteerLeft,
  SteerRight,
  Handbrake,
  CannonLeft,
  CannonRight,
  Pause,
  ChangeView,
  SirenTone,
};

inline constexpr int kControlActionCount = 10;

// Each action's name in the preference keys ("engine.controls.<name>.key").
inline constexpr std::array<std::string_view, kControlActionCount> kControlActionNames = {
    "accelerate", "brake",       "left",  "right", "handbrake",
    "cannonLeft", "cannonRight", "pause", "view",  "siren"};

}  // namespace blz
