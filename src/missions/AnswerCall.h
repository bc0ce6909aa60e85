#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SceneObject;
class SoundSource;
}  // namespace blz

namespace game {

// The two buttons of a mission: answering the emergency call and acknowledging the briefing,
// which hands the truck to the player.
class AnswerCall : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<AnswerCall>> instance;

  blz::Ref<blz::SceneObject> CallingPanel;
  // Mission-detail object per level index; the task switch replaces the current level's entry.
  std::vector<blz::Ref<blz::SceneObject>> Missions;
  blz::Ref<blz::SoundSource> CallingSound;
  blz::Ref<blz::SoundSource> SirenSound;

  void onFirstFrame() override;

  void AnswerEmergencyCall();
  void Mission_Ok();
};

}  // namespace game
