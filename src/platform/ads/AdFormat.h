#pragma once

namespace blz {

// The three kinds of ad the network serves.
enum class AdFormat { Banner, Interstitial, Rewarded };

// Where an ad object stands. Loaded is the only state in which showing displays an ad.
enum class AdState { Idle, Loading, Loaded, Failed, Showing, Shown, Destroyed };

}  // namespace blz
