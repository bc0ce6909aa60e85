#pragma once

namespace game {

// The ad units of our own network's test inventory: they always serve house ads.
inline constexpr const char* kTestBannerUnit = "blazeline-test-banner";
inline constexpr const char* kTestRewardedUnit = "blazeline-test-rewarded";
inline constexpr const char* kTestInterstitialUnit = "blazeline-test-interstitial";

}  // namespace game
