/*
 * Carries one music source across scene loads and shares it with the controllers of the scene just
 * loaded. The clip it holds on its first frame is remembered as its own track. Each later load
 * puts that track back before the source is handed out.
 */
#include "frontend/DontDestroy.h"

#include "effects/FogController.h"
#include "frontend/MainMenuController.h"
#include "gameplay/gameManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"

namespace game {

void DontDestroy::onFirstFrame() {
  engine().keepAcrossLoads(object());
  if (auto* music = object().component<blz::SoundSource>()) ownTrack_ = music->clip;
}

void DontDestroy::restoreOwnTrack(blz::SoundSource& music) const {
  // Leaving early when the right track is already set lets it play on instead of starting again.
  if (!ownTrack_.get() || music.clip.get() == ownTrack_.get()) return;
  const bool playing = music.isPlaying();
  music.clip = ownTrack_;
  // A source that was silent stays silent after the swap.
  if (playing) music.play();
}

void DontDestroy::handToEnvironments(const blz::Ref<blz::SoundSource>& music) const {
  for (const auto& root : engine().roots())
    for (auto* environment : root->findAllInSubtree<FogController>(true)) environment->BGM = music;
}

void DontDestroy::onSceneLoaded(const std::string&, int) {
  const std::string& scene = engine().activeSceneName();
  blz::Ref<blz::SoundSource> music(object().component<blz::SoundSource>());
  if (!music) return;
  restoreOwnTrack(*music);
  handToEnvironments(music);
  if (scene == "MainMenu" && MainMenuController::instance.get())
    MainMenuController::instance->BgmSFX = music;
  if (scene == "GamePlay" && gameManager::instance.get()) gameManager::instance->BgmSFX = music;
}

}  // namespace game
