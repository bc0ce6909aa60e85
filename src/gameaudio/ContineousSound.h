#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace game {

// A background-music object that outlives scene loads and hands its sound source to the
// gameplay controller after every load of "GamePlay", and to the main menu once the player has
// been in the game. A second copy removes itself before anything of it runs.
class ContineousSound : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<ContineousSound>> instance;

  void onCreate() override;
  void onSceneLoaded(const std::string& sceneName, int buildIndex) override;

 private:
  bool BackFromGamePlay = false;
};

}  // namespace game
