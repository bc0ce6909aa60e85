#pragma once

#include <vector>

#include "effects/EffectEnums.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
class SoundSource;
}  // namespace blz

namespace game {

// A level's surroundings, set once on its first frame: linear fog, the environment variant
// (`Env_`, indexed by EnvironmentType) switched on, and the variant's music given to `BGM`,
// played or stopped by the "Music" setting. A variant brings its own sun (a directional light)
// and props; the optional sky and ambient colours (alpha 0 keeps the scene's) finish the look.
class FogController : public blz::Behaviour {
 public:
  blz::Ref<blz::SoundSource> BGM;
  blz::AssetRef<blz::SoundClip> SuggestedBgm;
  float fogStartDistance = 40;
  float fogEndDistance = 250;
  blz::Color fogColor{0.7f, 0.78f, 0.85f, 1};
  EnvironmentType environment = EnvironmentType::City;
  std::vector<blz::Ref<blz::SceneObject>> Env_;
  blz::Color ambient{0, 0, 0, 0};
  blz::Color skyTop{0, 0, 0, 0};
  blz::Color skyHorizon{0, 0, 0, 0};
  blz::Color skyGround{0, 0, 0, 0};

  void onFirstFrame() override;
  void onEnvSelect();

 private:
  void applyFog() const;
  void applySky() const;
  void startMusic() const;
};

}  // namespace game
