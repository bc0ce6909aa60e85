#pragma once

#include "effects/EffectEnums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class MeshRenderer;
}

namespace game {

// A glow that pulses once a second (a beacon's lens, a warning sign): the emission colour of
// the model's material number `MaterialNum` between black and white, sampled every second
// from a 2 s ping-pong of the game clock.
class Emission : public blz::Behaviour {
 public:
  MeshType meshType = MeshType::Mesh;
  int MaterialNum = 0;

  void onFirstFrame() override;
  void OnMeshEmission();
  void OnSkinEmission();

  // The glow at game-clock time `clock`: 0 is black, 1 white.
  static float glowAt(double clock);

 private:
  blz::Ref<blz::MeshRenderer> mesh;
  blz::Ref<blz::MeshRenderer> ThisMesh;
};

}  // namespace game
