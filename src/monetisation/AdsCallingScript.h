#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// The ad test panel: buttons that drive the adapter by hand, and counters of rewards.
class AdsCallingScript : public blz::Behaviour {
 public:
  blz::Ref<blz::Text> successCount;
  blz::Ref<blz::Text> failCOunt;
  int success = 0;
  int fails = 0;

  void InitializeAds();
  void ShowIntersitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewardedAd();
  void RewardSuccessfull();
  void RewardFailed();
};

}  // namespace game
