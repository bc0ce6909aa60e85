#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SceneObject;
}

namespace game {

// On the player's truck: its three hearts, lost one at a time on crashes into hazards, and
// the fail and completion zones it drives into.
class CheckTriggers : public blz::Behaviour {
 public:
  static constexpr float kHitGraceSeconds = 3;

  static inline blz::RunStatic<blz::Ref<CheckTriggers>> instance;

  blz::Ref<blz::SceneObject> OriginalTruck;
  blz::Ref<blz::SceneObject> Camera;
  blz::Ref<blz::SceneObject> GetLife;
  int HealthCounter = 3;
  std::vector<blz::Ref<blz::SceneObject>> Hearts;

  void onCreate() override;
  void onFirstFrame() override;
  void onTriggerEnter(const blz::Contact& contact) override;
  void onCollisionEnter(const blz::Contact& contact) override;

  // The rewarded video's reward: hearts 1 and 0 back and the counter at three.
  void RefillHearts();

  blz::Routine WaitForResetBool(float time);

 private:
  void enterFailZone(const std::string& what);
  void hitHazard(const std::string& what);
  void hideHeart(std::size_t index);

  bool once = false;
};

}  // namespace game
