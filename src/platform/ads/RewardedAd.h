#pragma once

#include "platform/ads/AdUnit.h"

namespace blz {

// A full-screen video that grants a reward when it is watched to the end (EarnedReward, then
// Closed); closed early it grants nothing (Closed only). Create through
// AdNetwork::createRewarded; one showing is all it gives.
class RewardedAd : public AdUnit {
 public:
  RewardedAd(AdNetwork& network, std::string unitId);

  // Shows the video when it is loaded; FailedToShow when the network cannot show it.
  void show();
};

}  // namespace blz
