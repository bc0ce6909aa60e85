/*
 * Keeps one music object alive across scene loads and lends its sound source to whichever
 * controller the loaded scene has.
 */
#include "gameaudio/ContineousSound.h"

#include "frontend/MainMenuController.h"
#include "gameplay/gameManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace game {

void ContineousSound::onCreate() {
  // The check comes before keepAcrossLoads, so a copy is never kept; after destroyNow the method
  // must return without touching its members.
  if (instance.get() && instance.get() != this) {
    engine().destroyNow(object());
    return;
  }
  engine().keepAcrossLoads(object());
  instance = blz::Ref<ContineousSound>(this);
}

void ContineousSound::onSceneLoaded(const std::string&, int) {
  blz::Log::info("Hello");
  const std::string& scene = engine().activeSceneName();
  blz::Ref<blz::SoundSource> music(object().component<blz::SoundSource>());
  if (scene == "GamePlay") {
    if (gameManager::instance.get()) gameManager::instance->BgmSFX = music;
    BackFromGamePlay = true;
  }
  // The first menu visit keeps its own source, as the flag is set only by "GamePlay".
  if (scene == "MainMenu" && BackFromGamePlay && MainMenuController::instance.get())
    MainMenuController::instance->BgmSFX = music;
}

}  // namespace game
