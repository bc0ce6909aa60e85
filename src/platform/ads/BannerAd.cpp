/*
 * Builds a banner as an AdUnit; the requested size is not stored.
 */
#include "platform/ads/BannerAd.h"

namespace blz {

BannerAd::BannerAd(AdNetwork& network, std::string unitId, BannerSize, BannerPosition position)
    : AdUnit(network, AdFormat::Banner, std::move(unitId)), position_(position) {}

}  // namespace blz
