#pragma once

#include "platform/ads/AdUnit.h"

namespace blz {

// A full-screen video that grants a reward the moment it has been watched to the end
// (EarnedReward while it is still up, Closed when the player closes it); closed early it grants
// nothing (Closed only). Create through
// AdNetwork::createRewarded; one showing is all it gives.
class RewardedAd : public AdUnit {
 public:
  RewardedAd(AdNetwork& network, std::string unitId);

  // Shows the video when it is loaded; FailedToShow when the network cannot show it.
  void show();
};

}  // namespace blz
