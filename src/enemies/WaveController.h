#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SceneObject;
}

namespace game {

// The children of its object are the level's waves, in order: it shows the first one half a
// second after its first frame and the next one on each OnWaveUpdate, keeping the gameplay
// controller's count of waves still to clear.
class WaveController : public blz::Behaviour {
 public:
  static constexpr double kFirstWaveDelay = 0.5;
  static inline blz::RunStatic<blz::Ref<WaveController>> instance;

  std::vector<blz::Ref<blz::SceneObject>> WavesContainer;
  int TotalWaves = 0;
  int CurrentWave = 0;

  void onFirstFrame() override;

  // Moves on to the next wave. On the last wave there is none to show, so the call is ignored
  // and the count of waves left never drops below one while the last wave is on.
  void OnWaveUpdate();
  bool onLastWave() const { return CurrentWave + 1 >= TotalWaves; }
  // The first wave has come on.
  bool begun() const { return begun_; }

 private:
  blz::Routine showFirstWave();
  void showOnly(int wave);

  bool begun_ = false;
};

}  // namespace game
