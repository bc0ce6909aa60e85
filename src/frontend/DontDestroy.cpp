#include "frontend/DontDestroy.h"

#include "frontend/MainMenuController.h"
#include "gameplay/gameManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"

namespace game {

void DontDestroy::onFirstFrame() {
  engine().keepAcrossLoads(object());
}

void DontDestroy::onSceneLoaded(const std::string&, int) {
  const std::string& scene = engine().activeSceneName();
  blz::Ref<blz::SoundSource> music(object().component<blz::SoundSource>());
  if (scene == "MainMenu" && MainMenuController::instance.get())
    MainMenuController::instance->BgmSFX = music;
  if (scene == "GamePlay" && gameManager::instance.get()) gameManager::instance->BgmSFX = music;
}

}  // namespace game
