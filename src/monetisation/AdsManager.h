#pragma once

#include "monetisation/adLocation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace game {

// The ad placement manager: screens name a placement and it decides which ads to show. Callers
// test `instance` first and skip the ad (and its analytics report) when there is none.
class AdsManager : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<AdsManager>> instance;

  void showAd(adLocation Location);
};

}  // namespace game
