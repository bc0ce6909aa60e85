#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monetisation/AdUnits.h"
#include "monetisation/BannerStatus.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/BannerAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneObject.h"

namespace blz {
class AdNetwork;
class Engine;
}  // namespace blz

namespace game {

// The ad network adapter: the only component that talks to the advertising network. It
// initialises it once per run (again every 5 s while offline), keeps one banner, one
// interstitial (its units in rotation) and one rewarded ad loaded, shows them on request and
// hands a rewarded ad's outcome to the callbacks of the last request. The network raises its
// events on its own thread; the handlers below run on the main thread, posted through the
// engine's queue. One adapter lives for the run; later copies remove themselves.
class MobAdsNetwork : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<MobAdsNetwork>> instance;
  static inline blz::RunStatic<std::shared_ptr<blz::BannerAd>> bannerView;
  static inline blz::RunStatic<std::shared_ptr<blz::InterstitialAd>> interstitial;
  static inline blz::RunStatic<std::shared_ptr<blz::RewardedAd>> rewardedAd;

  // A failed rewarded load is tried again after this long, doubling up to the most.
  static constexpr double kFirstRewardedRetrySeconds = 1;
  static constexpr double kMostRewardedRetrySeconds = 60;
  static constexpr double kInitialiseRetrySeconds = 5;

  BannerStatus statusOfBanner = BannerStatus::Show;
  std::string BannerID = kTestBannerUnit;
  std::string RewardedVideoId = kTestRewardedUnit;
  std::string PackageName;
  std::vector<std::string> InterstitialIds;
  int interstitialCounter = -1;
  bool initialized = false;
  bool initializedCalled = false;
  bool bannerUsed = true;
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;
  std::function<void()> successAction;
  std::function<void()> failAction;

  void onCreate() override;
  void onFirstFrame() override;

  void InitializeAds();
  blz::AdRequest CreateAdRequest();
  void loadBanner();
  void showBanner();
  void HideBanner();
  void LoadInterstitial(int id);
  void LoadInterstitial();
  void ShowInterstitial();
  void CreateAndLoadRewardedAd();
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail,
                      blz::Ref<blz::SceneObject> CheckInternet,
                      blz::Ref<blz::SceneObject> permissionPopup);
  void ShowRewardedVideo();
  void ShowRewardedVideoSelection();
  void RateUs();

  // The network's events, on the main thread.
  void HandleInitCompleteAction();
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();

  // The player has answered the question about personalised ads ("ConsentSet" stored, yes or
  // no): until then no ad is asked for and no banner shown.
  static bool adsQuestionAnswered(blz::Engine& engine);

  // Seconds before the next rewarded retry (tests).
  double rewardedRetryDelay() const { return rewardedRetryDelay_; }

 private:
  using Handler = void (*)(MobAdsNetwork&, const blz::AdEventInfo&);
  blz::AdNetwork* network() const;
  bool online() const;
  // A network listener that runs `handler` on the main thread while this adapter exists.
  blz::AdHandler onMainThread(Handler handler);
  void listenToBanner(blz::BannerAd& banner);
  void listenToInterstitial(blz::InterstitialAd& ad);
  void listenToRewarded(blz::RewardedAd& ad);
  blz::Routine retryInitialisation();
  blz::Routine retryRewardedLoad(double delay);

  double rewardedRetryDelay_ = kFirstRewardedRetrySeconds;
  blz::RoutineHandle rewardedRetry_;
};

}  // namespace game
