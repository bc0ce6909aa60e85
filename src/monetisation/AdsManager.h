#pragma once

#include "monetisation/adLocation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneObject.h"

namespace game {

// The ad placement manager: screens name a placement and it decides which ads to show through
// the ad adapter. One lives for the run (later copies remove themselves); callers test
// `instance` first and skip the ad (and its analytics report) when there is none. It never
// waits for an ad: when none is ready the placement shows none.
class AdsManager : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<AdsManager>> instance;

  bool OnFailReward = false;
  blz::Ref<blz::SceneObject> UnlockLevelPopup;
  blz::Ref<blz::SceneObject> YourRewardIsHere;

  void onCreate() override;
  void onFirstFrame() override;

  void showAd(adLocation Location);
  void MainMenuAds();
  void Mode_Ls_Ads();
  void LevelCompleteAds();
  void LevelFailAds();
  void PauseAds();
  void GamePlayAds();
  void ResumeAds();
  void LoadingAds();
  // Banner and interstitial for a loading screen; run it on the manager, which outlives the
  // scene change the loading screen makes.
  blz::Routine WaitLoadingAds();
  void RewardedVideo();
  void RewardedVideoCancel();
  void ShowRewardedAd();
  void RewardSuccessfull();
  void RewardFailed();
  void Claim();

  bool pauseBannerShown() const { return IsOnce; }

 private:
  void bannerThenInterstitial();
  bool IsOnce = false;
};

}  // namespace game
