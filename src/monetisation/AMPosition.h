#pragma once

namespace game {

// Banner positions. The adapter always puts its banner at the top.
enum class AMPosition { Top = 0, Bottom = 1 };

}  // namespace game
