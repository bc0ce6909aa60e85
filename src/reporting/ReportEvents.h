#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Analytics reports for scene buttons; each operation sends one game event.
class ReportEvents : public blz::Behaviour {
 public:
  int levelNo = 0;

  void PlayClicked();
  void LevelClicked(int levelNoSelected);
  void PauseClicked();
  void ResumeClicked();
  void Levelfailed();
  void LevelCleared();
  void GameplayStarted();
  void GameQuited();
};

}  // namespace game
