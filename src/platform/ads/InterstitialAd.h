#pragma once

#include "platform/ads/AdUnit.h"

namespace blz {

// A full-screen ad between two screens, closed by the player once its countdown is over.
// Create through AdNetwork::createInterstitial; one showing is all it gives.
class InterstitialAd : public AdUnit {
 public:
  InterstitialAd(AdNetwork& network, std::string unitId);

  // Shows the ad when it is loaded (Opening, later Closed); otherwise does nothing.
  void show();
  void destroy();
};

}  // namespace blz
