#pragma once

namespace game {

// The analytics event's name: the member's name is the text sent.
enum class analyticsScenes { MainMenu = 0, LevelsSelection = 1, GamePlay = 2, MiniGame = 3 };

}  // namespace game
