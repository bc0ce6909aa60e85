#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace blz {
class SceneObject;
}

namespace game {

// Sits on one wave of a WaveController. Once none of the wave's targets burns any more and
// its spawners have brought and lost all their enemies, it moves the level on to the next
// wave, with the gameplay controller's next-wave banner for a few seconds.
class WaveCleared : public blz::Behaviour {
 public:
  static constexpr double kCheckSeconds = 0.5;
  static constexpr double kBannerSeconds = 3;

  bool Cleared = false;

  void onEnable() override;
  void Check();

 private:
  bool targetsLeft() const;
  bool spawnersDone() const;
  int targetsOfTheWave() const;
  static blz::Routine hideBannerLater();

  // The wave's own targets when it came on: a put-out fire is removed a few seconds later.
  int ownTargets_ = 0;
};

}  // namespace game
