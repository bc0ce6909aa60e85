#pragma once

namespace game {

// The state of the level being played; the mission clock runs only in GamePlaying.
enum class GameStatus { Start = 0, GamePlaying = 1, Pause = 2, GameOver = 3, LevelComplete = 4 };

}  // namespace game
