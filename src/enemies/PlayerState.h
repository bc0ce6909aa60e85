#pragma once

namespace game {

// Which pose set an armed character holds its gun in.
enum class PlayerState { Locomotion = 0, Aiming = 1 };

}  // namespace game
