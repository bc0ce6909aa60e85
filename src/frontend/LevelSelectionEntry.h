#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The whole of the "LevelSelection" scene: level selection is a screen of "MainMenu", so this
// scene loads the menu and has it open on that screen.
class LevelSelectionEntry : public blz::Behaviour {
 public:
  void onFirstFrame() override;
};

}  // namespace game
