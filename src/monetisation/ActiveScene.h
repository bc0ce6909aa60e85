#pragma once

namespace game {

// Which screen a stand-alone rewarded loader sits in, for its log line.
enum class ActiveScene { MainMenu = 0, Selection = 1, Level = 2, Gameplay = 3 };

}  // namespace game
