/*
 * Runs four separate steps on the first frame: fog and ambient light, sky colours for each camera
 * found, the environment variant, then music. A missing render system, variant or music source
 * skips only its own step.
 */
#include "effects/FogController.h"

#include "common/PreferenceKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace game {

void FogController::onFirstFrame() {
  applyFog();
  applySky();
  onEnvSelect();
  startMusic();
}

void FogController::applyFog() const {
  auto* render = engine().findService<blz::RenderSystem>();
  if (!render) return;
  blz::SceneLighting& lighting = render->lighting();
  lighting.fog.mode = blz::FogMode::Linear;
  lighting.fog.start = fogStartDistance;
  lighting.fog.end = fogEndDistance;
  lighting.fog.color = fogColor;
  if (ambient.a > 0) lighting.ambient = ambient;
}

void FogController::applySky() const {
  for (blz::Camera* camera : engine().findComponents<blz::Camera>()) {
    if (skyTop.a > 0) camera->skyTop = skyTop;
    if (skyHorizon.a > 0) camera->skyHorizon = skyHorizon;
    if (skyGround.a > 0) camera->skyGround = skyGround;
  }
}

void FogController::onEnvSelect() {
  // The cast turns a negative value into a huge index, so one size check rejects both ends. Other
  // variants are left as they are.
  const auto index = static_cast<std::size_t>(environment);
  if (index >= Env_.size() || !Env_[index]) return;
  Env_[index]->setActive(true);
}

void FogController::startMusic() const {
  if (!BGM) return;
  BGM->clip = SuggestedBgm;
  const auto* prefs = engine().findService<blz::PreferenceStore>();
  // Without a preference store the music plays; a stored value other than 0 or 1 neither starts
  // nor stops it.
  const int music = prefs ? prefs->readInt(game::keys::kMusic) : 1;
  if (music == 1) BGM->play();
  if (music == 0) BGM->stop();
}

}  // namespace game
