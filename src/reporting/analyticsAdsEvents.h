#pragma once

namespace game {

// The key of an advertising event's single parameter: the member's name is the text sent.
enum class analyticsAdsEvents {
  Banner = 0,
  Interstitial = 1,
  RewardedAdShown = 2,
  RewardGiven = 3
};

}  // namespace game
