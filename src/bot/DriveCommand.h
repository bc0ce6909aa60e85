#pragma once

namespace game {

// What the bot's hands and feet do this frame: the pedals and the wheel, as a gamepad gives
// them (the bot drives through a virtual pad).
struct DriveCommand {
  float throttle = 0;  // 0..1 forward; below 0 backs up (the brake held at a standstill)
  float brake = 0;     // 0..1
  float steer = 0;     // -1 full left .. 1 full right
  bool handbrake = false;
};

}  // namespace game
