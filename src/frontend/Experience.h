#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneObject.h"

namespace game {

// The consent panel about personalised ads: shown once per installation ("Consent" records that
// it was shown) and never twice in one run; the answer is stored as "ConsentSet" (1 agree, 0
// decline), which every ad request follows, and lets the ads start.
class Experience : public blz::Behaviour {
 public:
  static inline blz::RunStatic<bool> IsOnce;

  blz::Ref<blz::SceneObject> panel;

  void onFirstFrame() override;

  void experience();
  void I_Agree();
  void Not_Agree();
  void LearnHow();

 private:
  void answer(bool personalised);
};

}  // namespace game
