#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SceneObject;
class SoundSource;
}  // namespace blz

namespace game {

// The fires of one incident. Fires report here when they go out; the incident ends 2 s after
// the list is down to its last entry.
class LevelComplete : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<LevelComplete>> instance;

  std::vector<blz::Ref<blz::SceneObject>> Particles;
  bool LastLevel = false;
  bool CompletionStarted = false;
  blz::Ref<blz::SoundSource> FireParticlesSound;

  void onFirstFrame() override;

  void CheckNull();

 private:
  void pruneGoneFires();
  void finishWithLastEntry();
  blz::Routine LevelCompletes();
  void completeLastTask();
  void switchToNextTask();
};

}  // namespace game
