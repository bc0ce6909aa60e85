/*
 * Takes one rewarded ad object through load, show and reload, bringing the network events it
 * listens to back to the main thread before a handler sees them. Presses and events meet in
 * `rewardedAd_` and `showWhenLoaded_`: a press that finds nothing loaded sets the flag, and the
 * loaded event then does the showing. Loads that follow a press or a close go through
 * `loadUnlessUnderway`, while the timed first one calls `CreateAndLoadRewardedAd` directly.
 */
#include "monetisation/RewardedVideo.h"

#include "monetisation/MobAdsNetwork.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace game {

void RewardedVideo::onFirstFrame() {
  // The flag is shared by every copy in the run, so a second copy stops here and loads nothing
  // until it is pressed.
  if (FirstTimeFlag) return;
  FirstTimeFlag = true;
  callLater("CreateAndLoadRewardedAd", 1);
}

// The returned listener runs on the network's thread, so it only posts. `self` is tested inside
// the posted task, on the main thread, because the component may go between the event and its turn
// in the queue; `info` is copied since the reference ends with the call.
blz::AdHandler RewardedVideo::onMainThread(Handler handler) {
  blz::Engine* owner = &engine();
  blz::Ref<RewardedVideo> self(this);
  return [owner, self, handler](const blz::AdEventInfo& info) {
    owner->post([self, handler, info] {
      if (self) handler(*self.get(), info);
    });
  };
}

void RewardedVideo::CreateAndLoadRewardedAd() {
  auto* ads = engine().findService<blz::AdNetwork>();
  // Returning here leaves `rewardedAd_` as it was, so callers must still allow for a null one.
  if (!ads || !MobAdsNetwork::adsQuestionAnswered(engine())) return;
  using E = blz::AdEvent;
  using I = const blz::AdEventInfo&;
  rewardedAd_ = ads->createRewarded(adUnitId);
  rewardedAd_->setPaysReward(false);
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
  // Loading starts after the listeners are attached, so an early answer is not missed.
  rewardedAd_->load(blz::AdRequest().addKeyword("game"));
}

// A press before the video has loaded (a later copy in the run loads none of its own, and a
// watched one is reloading) shows it as soon as it has.
void RewardedVideo::ShowRewardedAd() {
  if (rewardedAd_ && rewardedAd_->isLoaded()) {
    rewardedAd_->show();
    return;
  }
  blz::Log::info("Rewarded ad is not ready yet");
  showWhenLoaded_ = true;
  loadUnlessUnderway();
}

// Whatever the order of a press and the last video's close, one load at a time.
void RewardedVideo::loadUnlessUnderway() {
  if (rewardedAd_ && (rewardedAd_->state() == blz::AdState::Loading || rewardedAd_->isLoaded()))
    return;
  // The old ad is silenced before it is replaced, so that its later events do not reach handlers
  // that now look at the new one.
  if (rewardedAd_) rewardedAd_->stopListeningAll();
  CreateAndLoadRewardedAd();
}

void RewardedVideo::HandleRewardedAdLoaded() {
  blz::Log::info("RewardedAdLoaded event received");
  // The event waited in the queue, so the ad is asked again whether it is loaded now.
  if (!showWhenLoaded_ || !rewardedAd_ || !rewardedAd_->isLoaded()) return;
  // Cleared before showing, so one press shows one video.
  showWhenLoaded_ = false;
  rewardedAd_->show();
}

void RewardedVideo::HandleRewardedAdFailedToLoad(const std::string& message) {
  blz::Log::info("RewardedAdFailedToLoad event received with message: " + message);
  // A waiting press is dropped with the failed load; nothing here retries, and the next press
  // starts again.
  showWhenLoaded_ = false;
}

void RewardedVideo::HandleRewardedAdOpening() {
  blz::Log::info("RewardedAdOpening event received");
}

void RewardedVideo::HandleRewardedAdFailedToShow(const std::string& message) {
  blz::Log::info("RewardedAdFailedToShow event received with message: " + message);
}

// One video shows once: the next is loaded for the next press.
void RewardedVideo::HandleRewardedAdClosed() {
  blz::Log::info("RewardedAdClosed event received");
  // If a press has already started the next load before this event's turn comes, the state is
  // Loading and no second load begins.
  loadUnlessUnderway();
}

void RewardedVideo::HandleUserEarnedReward() {
  // There is no default case: a value added to `ActiveScene` logs nothing until it gets one here.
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
