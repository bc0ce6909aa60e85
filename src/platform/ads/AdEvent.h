#pragma once

#include <functional>
#include <string>

namespace blz {

// What an ad object tells its listeners. Banners and interstitials raise Loaded, FailedToLoad,
// Opening, Closed and LeavingApplication; rewarded ads raise Loaded, FailedToLoad, Opening,
// FailedToShow, EarnedReward and Closed.
enum class AdEvent {
  Loaded,
  FailedToLoad,
  Opening,
  FailedToShow,
  EarnedReward,
  Closed,
  LeavingApplication,
};
inline constexpr int kAdEventCount = 7;

// What a rewarded ad grants when it was watched to the end.
struct AdReward {
  std::string type;
  double amount = 0;
};

// The event's details: the network's message for failures, the reward for EarnedReward.
struct AdEventInfo {
  std::string message;
  AdReward reward;
};

// Runs on the ad network's worker thread, never on the game's main thread.
using AdHandler = std::function<void(const AdEventInfo&)>;

}  // namespace blz
