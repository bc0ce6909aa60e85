/*
 * Loads a rewarded ad and logs what the network reports about it. The first component to reach its
 * first frame claims a run-wide flag and schedules the load; CreateAndLoadRewardedAd then makes
 * the ad, attaches the listeners and requests it, and ShowRewardedAd shows it once it is loaded.
 * The listeners all go through onMainThread, which moves an event to the engine's queue before a
 * handler touches the component.
 */
#include "monetisation/RewardedVideo.h"

#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace game {

void RewardedVideo::onFirstFrame() {
  // The flag is shared by all copies, so a later component returns here and holds no ad unless
  // CreateAndLoadRewardedAd is called on it.
  if (FirstTimeFlag) return;
  FirstTimeFlag = true;
  // The operation is given as text, so renaming the method means changing this string too.
  callLater("CreateAndLoadRewardedAd", 1);
}

blz::AdHandler RewardedVideo::onMainThread(Handler handler) {
  // Looked up now, so that the listener need not go through the component, which may be gone when
  // an event arrives.
  blz::Engine* owner = &engine();
  blz::Ref<RewardedVideo> self(this);
  return [owner, self, handler](const blz::AdEventInfo& info) {
    owner->post([self, handler, info] {
      // Tested when the queued work runs, not when the event arrives: a component destroyed in
      // between simply drops the event. The work holds its own copy of info, because the
      // listener's reference need not outlive the call.
      if (self) handler(*self.get(), info);
    });
  };
}

void RewardedVideo::CreateAndLoadRewardedAd() {
  auto* ads = engine().findService<blz::AdNetwork>();
  if (!ads) return;
  using E = blz::AdEvent;
  using I = const blz::AdEventInfo&;
  rewardedAd_ = ads->createRewarded(adUnitId);
  // The listeners go on before load(), so that an early event still finds its handler.
  rewardedAd_->listen(E::Loaded,
                      onMainThread([](RewardedVideo& r, I) { r.HandleRewardedAdLoaded(); }));
  rewardedAd_->listen(E::FailedToLoad, onMainThread([](RewardedVideo& r, I i) {
                        r.HandleRewardedAdFailedToLoad(i.message);
                      }));
  rewardedAd_->listen(E::Opening,
                      onMainThread([](RewardedVideo& r, I) { r.HandleRewardedAdOpening(); }));
  rewardedAd_->listen(E::FailedToShow, onMainThread([](RewardedVideo& r, I i) {
                        r.HandleRewardedAdFailedToShow(i.message);
                      }));
  rewardedAd_->listen(E::EarnedReward,
                      onMainThread([](RewardedVideo& r, I) { r.HandleUserEarnedReward(); }));
  rewardedAd_->listen(E::Closed,
                      onMainThread([](RewardedVideo& r, I) { r.HandleRewardedAdClosed(); }));
  rewardedAd_->load(blz::AdRequest().addKeyword("game"));
}

void RewardedVideo::ShowRewardedAd() {
  // The pointer is null until the delayed load has run, and stays null when the engine has no ad
  // network service.
  if (rewardedAd_ && rewardedAd_->isLoaded())
    rewardedAd_->show();
  else
    blz::Log::info("Rewarded ad is not ready yet");
}

void RewardedVideo::HandleRewardedAdLoaded() {
  blz::Log::info("RewardedAdLoaded event received");
}

void RewardedVideo::HandleRewardedAdFailedToLoad(const std::string& message) {
  blz::Log::info("RewardedAdFailedToLoad event received with message: " + message);
}

void RewardedVideo::HandleRewardedAdOpening() {
  blz::Log::info("RewardedAdOpening event received");
}

void RewardedVideo::HandleRewardedAdFailedToShow(const std::string& message) {
  blz::Log::info("RewardedAdFailedToShow event received with message: " + message);
}

void RewardedVideo::HandleRewardedAdClosed() {
  blz::Log::info("RewardedAdClosed event received");
}

void RewardedVideo::HandleUserEarnedReward() {
  switch (activeScene) {
    case ActiveScene::MainMenu:
      blz::Log::info("onSuccess: MM");
      break;
    case ActiveScene::Selection:
      blz::Log::info("onSuccess: SS");
      break;
    case ActiveScene::Level:
      blz::Log::info("onSuccess: LS");
      break;
    case ActiveScene::Gameplay:
      blz::Log::info("onSuccess: GP");
      break;
  }
}

}  // namespace game
