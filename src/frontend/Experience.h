#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneObject.h"

namespace game {

// The consent panel: shown once per installation ("Consent" records that it was shown, not the
// answer) and never twice in one run.
class Experience : public blz::Behaviour {
 public:
  static inline blz::RunStatic<bool> IsOnce;

  blz::Ref<blz::SceneObject> panel;

  void onFirstFrame() override;

  void experience();
  void I_Agree();
  void Not_Agree();
  void LearnHow();
};

}  // namespace game
