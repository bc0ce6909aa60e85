/*
 * Presents a loaded interstitial through the network; destroy() has the network dismiss it before
 * retire() removes its listeners.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdNetwork.h"

namespace blz {

InterstitialAd::InterstitialAd(AdNetwork& network, std::string unitId)
    : AdUnit(network, AdFormat::Interstitial, std::move(unitId)) {}

void InterstitialAd::show() {
  if (isLoaded()) network_.present(*this);
}

void InterstitialAd::destroy() {
  network_.dismiss(*this);
  retire();
}

}  // namespace blz
