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

  // A video that the game pays nothing for (a trailer): its screen then promises no reward.
  // The network's events stay the same.
  void setPaysReward(bool pays) { paysReward_ = pays; }
  bool paysReward() const { return paysReward_; }

 private:
  bool paysReward_ = true;
};

}  // namespace blz
