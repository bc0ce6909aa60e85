// The ad network adapter. Sections: lifetime; initialisation; requests; banner; interstitial
// rotation; rewarded ad; the network's events.
#include "monetisation/MobAdsNetwork.h"

#include <algorithm>

#include "common/PreferenceKeys.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {
namespace {

// Stops a unit's events from reaching this adapter once it has failed or been used up. A null
// pointer is accepted, so callers needn't test first. Work that onMainThread has already posted
// still runs.
void detach(const std::shared_ptr<blz::AdUnit>& ad) {
  if (ad) ad->stopListeningAll();
}

}  // namespace

// --- Lifetime --------------------------------------------------------------------------------

void MobAdsNetwork::onCreate() {
  // The first adapter stays for the run. A later copy removes its own object and returns before it
  // can be kept across loads or take over `instance`.
  if (instance) {
    engine().destroyNow(object());
    return;
  }
  engine().keepAcrossLoads(object());
  instance = blz::Ref<MobAdsNetwork>(this);
}

void MobAdsNetwork::onFirstFrame() {
  // The package name is reported only until the ads are initialised, so later scenes don't log it
  // again.
  if (instance && instance->initialized) return;
  if (PackageName.empty())
    blz::Log::error("Enter a valid package name in inspector view!");
  else
    blz::Log::info("Package Name IS :" + PackageName);
}

// Every request to the network goes through here: none before the player's answer.
blz::AdNetwork* MobAdsNetwork::network() const {
  // Null has two causes, an unanswered question or no ad service, and callers treat both as "no
  // ads now".
  return adsQuestionAnswered(engine()) ? engine().findService<blz::AdNetwork>() : nullptr;
}

bool MobAdsNetwork::adsQuestionAnswered(blz::Engine& engine) {
  const auto* prefs = engine.findService<blz::PreferenceStore>();
  // Tests that the key exists, not its value: a stored refusal is an answer too and lets requests
  // through as non-personalised.
  return prefs && prefs->hasKey(keys::kConsentSet);
}

bool MobAdsNetwork::online() const {
  const auto* device = engine().findService<blz::Device>();
  return device && device->internetReachable();
}

// --- Initialisation --------------------------------------------------------------------------

void MobAdsNetwork::InitializeAds() {
  if (initialized) return;
  // The connection is tested before the player's answer, and only the offline case arms a retry.
  // When the answer is what's missing, nothing here tries again, so InitializeAds() has to be
  // called once more after it is given.
  if (!online()) {
    startRoutine(retryInitialisation());
    return;
  }
  blz::AdNetwork* ads = network();
  if (!ads) {
    blz::Log::info("Ads wait for the player's answer about personalised ads");
    return;
  }
  auto& prefs = engine().service<blz::PreferenceStore>();
  if (prefs.hasKey(keys::kConsentSet))
    ads->setPersonalisedConsent(prefs.readInt(keys::kConsentSet) == 1);
  // The completion callback may arrive outside the game's main thread, so it only posts work to
  // the engine. `self` is tested when that work runs, in case the component has gone in the
  // meantime.
  blz::Engine* owner = &engine();
  blz::Ref<MobAdsNetwork> self(this);
  ads->initialise([owner, self] {
    owner->post([self] {
      if (self) self->HandleInitCompleteAction();
    });
  });
  ads->setPauseOnBackground(true);
}

// Real time, so that it runs on while the game is paused; one retry waits at most.
blz::Routine MobAdsNetwork::retryInitialisation() {
  if (initializedCalled) co_return;
  initializedCalled = true;
  co_await blz::waitRealSeconds(kInitialiseRetrySeconds);
  // Cleared before the new attempt: if the device is still offline, InitializeAds() starts this
  // routine again, and a flag left set would end that one at its first line.
  initializedCalled = false;
  InitializeAds();
}

// Sets `initialized` first, because showBanner() and HideBanner() act on an existing banner only
// when it is true. Then it loads just the ad kinds that are switched on.
void MobAdsNetwork::HandleInitCompleteAction() {
  initialized = true;
  if (intersitialUsed) LoadInterstitial(0);
  if (bannerUsed) loadBanner();
  if (rewardedAdUsed) CreateAndLoadRewardedAd();
  // Unit 0 has just been requested, so the next step of the rotation goes to unit 1.
  interstitialCounter = 0;
}

// --- Requests --------------------------------------------------------------------------------

// Without the player's yes to personalised ads, every request asks for non-personalised ones.
blz::AdRequest MobAdsNetwork::CreateAdRequest() {
  // The load methods here call this only after network() has returned an adapter, so the consent
  // key is known to exist. The value 1 means yes; any other value adds the extra.
  const int consent = engine().service<blz::PreferenceStore>().readInt(keys::kConsentSet);
  blz::AdRequest request;
  request.addKeyword("game");
  if (consent != 1) request.addExtra("npa", "1");
  return request;
}

// Wraps a handler so that it runs on the engine's thread. The event info is copied into the posted
// work, as the reference may not outlive the network's callback. The handler gets the component as
// an argument, and is skipped if the component is gone by then.
blz::AdHandler MobAdsNetwork::onMainThread(Handler handler) {
  blz::Engine* owner = &engine();
  blz::Ref<MobAdsNetwork> self(this);
  return [owner, self, handler](const blz::AdEventInfo& info) {
    owner->post([self, handler, info] {
      if (self) handler(*self.get(), info);
    });
  };
}

// --- Banner ----------------------------------------------------------------------------------

void MobAdsNetwork::loadBanner() {
  blz::AdNetwork* ads = network();
  if (!ads) return;
  // The old banner is destroyed before its replacement is made, so two never share the top of the
  // screen.
  if (bannerView.get()) bannerView->destroy();
  bannerView = ads->createBanner(BannerID, blz::BannerSize::FullWidth, blz::BannerPosition::Top);
  // Listening starts before the load, so that a quick result isn't missed.
  listenToBanner(*bannerView.get());
  bannerView->load(CreateAdRequest());
}

void MobAdsNetwork::showBanner() {
  // The wish is stored before anything else. If the banner is still loading or the network isn't
  // ready, HandleAdLoaded() reads it later and shows the banner then.
  statusOfBanner = BannerStatus::Show;
  if (!bannerView.get())
    loadBanner();
  else if (initialized)
    bannerView->show();
}

void MobAdsNetwork::HideBanner() {
  // Also works as a note for later: a banner that finishes loading after this call is hidden on
  // arrival.
  statusOfBanner = BannerStatus::Hide;
  if (initialized && bannerView.get()) bannerView->hide();
}

// The handlers capture nothing and get the adapter from onMainThread, so none of them holds a raw
// `this`.
void MobAdsNetwork::listenToBanner(blz::BannerAd& banner) {
  using E = blz::AdEvent;
  banner.listen(E::Loaded, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
                  a.HandleAdLoaded();
                }));
  banner.listen(E::FailedToLoad, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo& i) {
                  a.HandleAdFailedToLoad(i.message);
                }));
  banner.listen(E::Opening, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
                  a.HandleAdOpened();
                }));
  banner.listen(E::Closed, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
                  a.HandleAdClosed();
                }));
  banner.listen(E::LeavingApplication, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
                  a.HandleAdLeftApplication();
                }));
}

void MobAdsNetwork::HandleAdLoaded() {
  blz::Log::info("HandleAdLoaded event received");
  // The banner exists by now, so showBanner() shows it and doesn't start another load.
  if (statusOfBanner == BannerStatus::Hide)
    HideBanner();
  else
    showBanner();
}

void MobAdsNetwork::HandleAdFailedToLoad(const std::string& message) {
  blz::Log::info("HandleFailedToReceiveAd event received with message: " + message);
}

void MobAdsNetwork::HandleAdOpened() {
  blz::Log::info("HandleAdOpened event received");
}

void MobAdsNetwork::HandleAdClosed() {
  blz::Log::info("HandleAdClosed event received");
}

void MobAdsNetwork::HandleAdLeftApplication() {
  blz::Log::info("HandleAdLeftApplication event received");
}

// --- Interstitial rotation -------------------------------------------------------------------

// With no units there is nothing to load (the rotation would go round for ever).
void MobAdsNetwork::LoadInterstitial(int id) {
  blz::AdNetwork* ads = network();
  if (!ads || InterstitialIds.empty()) return;
  // An index out of range falls back to the rotation, which always picks a valid one, so this goes
  // round once at most. With 3 units and the counter at 2, an id of 5 ends up loading unit 0. A
  // valid id leaves the counter as it was.
  if (id < 0 || id >= static_cast<int>(InterstitialIds.size())) {
    LoadInterstitial();
    return;
  }
  if (interstitial.get()) interstitial->destroy();
  interstitial = ads->createInterstitial(InterstitialIds[static_cast<std::size_t>(id)]);
  listenToInterstitial(*interstitial.get());
  interstitial->load(CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
  if (InterstitialIds.empty()) return;
  ++interstitialCounter;
  // Wraps at the end of the list: with 3 units the counter goes 0, 1, 2, 0. With a single unit it
  // returns to 0 each time.
  if (interstitialCounter < 0 || interstitialCounter >= static_cast<int>(InterstitialIds.size()))
    interstitialCounter = 0;
  LoadInterstitial(interstitialCounter);
}

// When no ad is ready this call shows nothing; it only requests the next unit, for a later call.
void MobAdsNetwork::ShowInterstitial() {
  if (interstitial.get() && interstitial->isLoaded())
    interstitial->show();
  else if (online() && initialized)
    LoadInterstitial();
}

void MobAdsNetwork::listenToInterstitial(blz::InterstitialAd& ad) {
  using E = blz::AdEvent;
  ad.listen(E::Loaded, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
              a.HandleInterstitialLoaded();
            }));
  ad.listen(E::FailedToLoad, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo& i) {
              a.HandleInterstitialFailedToLoad(i.message);
            }));
  ad.listen(E::Opening, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
              a.HandleInterstitialOpened();
            }));
  ad.listen(E::Closed, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
              a.HandleInterstitialClosed();
            }));
  ad.listen(E::LeavingApplication, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
              a.HandleInterstitialLeftApplication();
            }));
}

void MobAdsNetwork::HandleInterstitialLoaded() {
  blz::Log::info("HandleInterstitialLoaded event received");
}

void MobAdsNetwork::HandleInterstitialFailedToLoad(const std::string& message) {
  blz::Log::info("HandleInterstitialFailedToLoad event received with message: " + message);
  // Nothing is reloaded here. The next ShowInterstitial() that finds no loaded ad moves on to the
  // next unit.
  detach(interstitial.get());
}

void MobAdsNetwork::HandleInterstitialOpened() {
  blz::Log::info("HandleInterstitialOpened event received");
}

void MobAdsNetwork::HandleInterstitialClosed() {
  blz::Log::info("HandleInterstitialClosed event received");
  // The shown ad is silenced first; LoadInterstitial() then destroys it and requests the next
  // unit, ready for the next break.
  detach(interstitial.get());
  LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialLeftApplication() {
  blz::Log::info("HandleInterstitialLeftApplication event received");
}

// --- Rewarded ad -----------------------------------------------------------------------------

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  blz::AdNetwork* ads = network();
  if (!ads) return;
  // A load started from elsewhere replaces a waiting retry; otherwise the timer would request a
  // second ad on top of this one.
  stopRoutine(rewardedRetry_);
  rewardedAd = ads->createRewarded(RewardedVideoId);
  listenToRewarded(*rewardedAd.get());
  rewardedAd->load(CreateAdRequest());
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail,
                                   blz::Ref<blz::SceneObject> CheckInternet,
                                   blz::Ref<blz::SceneObject> permissionPopup) {
  // The callbacks are kept in members because the outcome comes later, through the reward and
  // failure events. They stay until the next call replaces them.
  successAction = std::move(Success);
  failAction = std::move(Fail);
  // A ready ad isn't shown yet: this only opens the permission popup, and ShowRewardedVideo() does
  // the showing.
  if (rewardedAd.get() && rewardedAd->isLoaded()) {
    blz::setActive(permissionPopup, true);
    return;
  }
  // Read before the reload below, which would itself create an ad and make this true.
  const bool existed = rewardedAd.get() != nullptr;
  if (online() && initialized && rewardedAdUsed) CreateAndLoadRewardedAd();
  blz::setActive(CheckInternet, true);
  // The caller hears of the failure at once and doesn't wait for the new load, which serves a
  // later attempt.
  if (failAction) failAction();
  if (existed) blz::Log::info("Rewarded ad is not ready yet");
}

void MobAdsNetwork::ShowRewardedVideo() {
  // Tested again, as time passes between the popup and this call and the ad may no longer be
  // available.
  if (rewardedAd.get() && rewardedAd->isLoaded()) rewardedAd->show();
}

void MobAdsNetwork::ShowRewardedVideoSelection() {
  ShowRewardedVideo();
}

void MobAdsNetwork::RateUs() {
  // The market: scheme opens the app's page in the Android store, so PackageName has to be the
  // application id.
  engine().service<blz::Device>().openLink("market://details?id=" + PackageName);
}

void MobAdsNetwork::listenToRewarded(blz::RewardedAd& ad) {
  using E = blz::AdEvent;
  ad.listen(E::Loaded, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
              a.HandleRewardedAdLoaded();
            }));
  ad.listen(E::FailedToLoad, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo& i) {
              a.HandleRewardedAdFailedToLoad(i.message);
            }));
  ad.listen(E::Opening, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
              a.HandleRewardedAdOpening();
            }));
  ad.listen(E::FailedToShow, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo& i) {
              a.HandleRewardedAdFailedToShow(i.message);
            }));
  ad.listen(E::EarnedReward, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
              a.HandleUserEarnedReward();
            }));
  ad.listen(E::Closed, onMainThread([](MobAdsNetwork& a, const blz::AdEventInfo&) {
              a.HandleRewardedAdClosed();
            }));
}

void MobAdsNetwork::HandleRewardedAdLoaded() {
  blz::Log::info("RewardedAdLoaded event received");
  // A success ends the run of failures, so the next one starts from the shortest wait again.
  rewardedRetryDelay_ = kFirstRewardedRetrySeconds;
}

// Offline or with no fill, loading again at once would ask the network without pause: the
// next try waits, longer after each failure.
void MobAdsNetwork::HandleRewardedAdFailedToLoad(const std::string& message) {
  detach(rewardedAd.get());
  rewardedRetry_ = startRoutine(retryRewardedLoad(rewardedRetryDelay_));
  // The retry above has already taken the current delay; this doubles it for the next failure, up
  // to the cap. From a first wait of d, the waits go d, 2d, 4d and so on.
  rewardedRetryDelay_ = std::min(rewardedRetryDelay_ * 2, kMostRewardedRetrySeconds);
  blz::Log::info("RewardedAdFailedToLoad event received with message: " + message);
}

blz::Routine MobAdsNetwork::retryRewardedLoad(double delay) {
  co_await blz::waitRealSeconds(delay);
  // The handle is emptied first because CreateAndLoadRewardedAd() stops whatever rewardedRetry_
  // refers to, which would be this running routine.
  rewardedRetry_ = blz::RoutineHandle();
  CreateAndLoadRewardedAd();
}

void MobAdsNetwork::HandleRewardedAdOpening() {
  blz::Log::info("RewardedAdOpening event received");
}

void MobAdsNetwork::HandleRewardedAdFailedToShow(const std::string& message) {
  detach(rewardedAd.get());
  // The player accepted but saw no ad, so the caller gets its failure callback before the next ad
  // is requested.
  if (failAction) failAction();
  CreateAndLoadRewardedAd();
  blz::Log::info("RewardedAdFailedToShow event received with message: " + message);
}

void MobAdsNetwork::HandleUserEarnedReward() {
  // The reward hangs on this event and not on closing. A player who closes the ad early triggers
  // neither callback.
  if (successAction) successAction();
}

void MobAdsNetwork::HandleRewardedAdClosed() {
  detach(rewardedAd.get());
  // An ad can be shown once, so the next is requested as soon as this one closes.
  CreateAndLoadRewardedAd();
  blz::Log::info("RewardedAdClosed event received");
}

}  // namespace game
