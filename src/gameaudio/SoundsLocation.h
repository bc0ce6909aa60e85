#pragma once

namespace game {

// The sound cues the sound manager knows; a value outside the list plays nothing.
enum class SoundsLocation {
  MainMenu = 0,
  GamePlayMusic = 1,
  LevelSelection = 2,
  Store = 3,
  Pause = 4,
  LevelComplete = 5,
  LevelFail = 6,
  pickup = 7,
  ButtonSound = 8,
  Resume = 9,
};

}  // namespace game
