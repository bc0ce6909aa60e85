#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneObject.h"

namespace game {

// The popup that asks for a store rating, from the third completed level of a run until the
// player rates the game or says not now (which starts the count again).
class RateUs : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<RateUs>> instance;
  // Level completions since the program started or since the last NotNow.
  static inline blz::RunStatic<int> RateUsCount{0};

  blz::Ref<blz::SceneObject> RateUsPopup;
  std::string RateUsLink;

  void onFirstFrame() override;

  void CheckForRateUs();
  void GoToStoreLink();
  void NotNow();
};

}  // namespace game
