/*
 * Hands a loaded rewarded ad to the network to present; otherwise show() does nothing.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdNetwork.h"

namespace blz {

RewardedAd::RewardedAd(AdNetwork& network, std::string unitId)
    : AdUnit(network, AdFormat::Rewarded, std::move(unitId)) {}

void RewardedAd::show() {
  if (isLoaded()) network_.present(*this);
}

}  // namespace blz
