#pragma once

#include <memory>
#include <string>

#include "monetisation/ActiveScene.h"
#include "monetisation/AdUnits.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Behaviour.h"
#include "platform/core/RunStatic.h"

namespace game {

// A stand-alone rewarded loader: the first one in a run loads a rewarded ad of its own unit a
// second after its first frame, and each loads the next once one has closed; it only logs what
// the network says, and grants nothing (its video's screen promises nothing either).
class RewardedVideo : public blz::Behaviour {
 public:
  static inline blz::RunStatic<bool> FirstTimeFlag{false};

  std::string adUnitId = kTestRewardedUnit;
  ActiveScene activeScene = ActiveScene::MainMenu;

  void onFirstFrame() override;
  void CreateAndLoadRewardedAd();
  void ShowRewardedAd();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();

 private:
  using Handler = void (*)(RewardedVideo&, const blz::AdEventInfo&);
  blz::AdHandler onMainThread(Handler handler);
  void loadUnlessUnderway();

  std::shared_ptr<blz::RewardedAd> rewardedAd_;
  bool showWhenLoaded_ = false;
};

}  // namespace game
