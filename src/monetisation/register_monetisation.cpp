/*
 * Describes the advertising components and enums to the global type registry, pairing text names
 * with the C++ members and values they stand for. `registerMonetisationTypes` is the one entry
 * point; it registers the placement enum itself and leaves the rest to helpers private to this
 * file, which do the other enums first, then the ad adapter, then the remaining components.
 * Nothing is kept here: the registry holds the result.
 */
#include "monetisation/register_monetisation.h"
#include "monetisation/AMPosition.h"
#include "monetisation/ActiveScene.h"
#include "monetisation/AdTestPanelKey.h"
#include "monetisation/AdsCallingScript.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BannerStatus.h"
#include "monetisation/MobAdsNetwork.h"
#include "monetisation/NewBehaviourScript.h"
#include "monetisation/RewardedVideo.h"
#include "monetisation/adLocation.h"
#include "platform/core/TypeRegistry.h"

namespace game {

namespace {

// Each name is tied to its enumerator and not to a number, so reordering an enum does no harm, but
// a new enumerator stays unknown to the registry until it is added to the list.
void registerAdEnums() {
  auto& registry = blz::TypeRegistry::global();
  registry.enumeration<BannerStatus>("BannerStatus",
                                     {{"Show", BannerStatus::Show}, {"Hide", BannerStatus::Hide}});
  registry.enumeration<AMPosition>("AMPosition",
                                   {{"Top", AMPosition::Top}, {"Bottom", AMPosition::Bottom}});
  registry.enumeration<ActiveScene>("ActiveScene", {{"MainMenu", ActiveScene::MainMenu},
                                                    {"Selection", ActiveScene::Selection},
                                                    {"Level", ActiveScene::Level},
                                                    {"Gameplay", ActiveScene::Gameplay}});
}

// Exposes the adapter's settings and state flags as fields, and operations that take no arguments
// and return nothing. `ShowRewardedAd`, which needs callbacks and panels, is left out, as are the
// event handlers and the two stored callbacks; C++ code reaches those directly.
void registerAdapter() {
  using M = MobAdsNetwork;
  // The strings repeat the members' own spelling, `intersitialUsed` included. Correcting a string
  // on its own would break whatever looks the member up by its old name.
  blz::TypeRegistry::global()
      .component<M>("MobAdsNetwork")
      .field("statusOfBanner", &M::statusOfBanner)
      .field("BannerID", &M::BannerID)
      .field("RewardedVideoId", &M::RewardedVideoId)
      .field("PackageName", &M::PackageName)
      .field("InterstitialIds", &M::InterstitialIds)
      .field("interstitialCounter", &M::interstitialCounter)
      .field("initialized", &M::initialized)
      .field("initializedCalled", &M::initializedCalled)
      .field("bannerUsed", &M::bannerUsed)
      .field("intersitialUsed", &M::intersitialUsed)
      .field("rewardedAdUsed", &M::rewardedAdUsed)
      .op("InitializeAds", &M::InitializeAds)
      .op("loadBanner", &M::loadBanner)
      .op("showBanner", &M::showBanner)
      .op("HideBanner", &M::HideBanner)
      .op("LoadInterstitial", static_cast<void (M::*)()>(&M::LoadInterstitial))
      .op("ShowInterstitial", &M::ShowInterstitial)
      .op("CreateAndLoadRewardedAd", &M::CreateAndLoadRewardedAd)
      .op("ShowRewardedVideo", &M::ShowRewardedVideo)
      .op("ShowRewardedVideoSelection", &M::ShowRewardedVideoSelection)
      .op("RateUs", &M::RateUs);
}

void registerAdTypes() {
  auto& registry = blz::TypeRegistry::global();
  // The enums go first, so `BannerStatus` and `ActiveScene` are already registered when the
  // components with fields of those types, `statusOfBanner` and `activeScene`, are described.
  registerAdEnums();
  registerAdapter();
  using A = AdsManager;
  // `RewardSuccessfull` and `RewardFailed` are the pair of names that `RewardedVideoRequest`
  // expects of an owner. That template calls them as ordinary methods, so renaming one means
  // changing the template as well as the string here.
  registry.component<A>("AdsManager")
      .field("OnFailReward", &A::OnFailReward)
      .field("UnlockLevelPopup", &A::UnlockLevelPopup)
      .field("YourRewardIsHere", &A::YourRewardIsHere)
      .op("showAd", &A::showAd)
      .op("MainMenuAds", &A::MainMenuAds)
      .op("Mode_Ls_Ads", &A::Mode_Ls_Ads)
      .op("LevelCompleteAds", &A::LevelCompleteAds)
      .op("LevelFailAds", &A::LevelFailAds)
      .op("PauseAds", &A::PauseAds)
      .op("GamePlayAds", &A::GamePlayAds)
      .op("ResumeAds", &A::ResumeAds)
      .op("LoadingAds", &A::LoadingAds)
      .op("RewardedVideo", &A::RewardedVideo)
      .op("RewardedVideoCancel", &A::RewardedVideoCancel)
      .op("ShowRewardedAd", &A::ShowRewardedAd)
      .op("RewardSuccessfull", &A::RewardSuccessfull)
      .op("RewardFailed", &A::RewardFailed)
      .op("Claim", &A::Claim);
  // Registered by name alone: its single method is the first-frame override, which leaves no field
  // or operation to list.
  registry.component<NewBehaviourScript>("NewBehaviourScript");
  using C = AdsCallingScript;
  // Names are case-sensitive text: this component has `ShowBanner` where the adapter has
  // `showBanner`, so a name taken from one does not fit the other.
  registry.component<C>("AdsCallingScript")
      .field("successCount", &C::successCount)
      .field("failCOunt", &C::failCOunt)
      .field("success", &C::success)
      .field("fails", &C::fails)
      .op("InitializeAds", &C::InitializeAds)
      .op("ShowIntersitial", &C::ShowIntersitial)
      .op("ShowBanner", &C::ShowBanner)
      .op("HideBanner", &C::HideBanner)
      .op("ShowRewardedAd", &C::ShowRewardedAd)
      .op("RewardSuccessfull", &C::RewardSuccessfull)
      .op("RewardFailed", &C::RewardFailed);
  registry.component<AdTestPanelKey>("AdTestPanelKey")
      .field("Panel", &AdTestPanelKey::Panel)
      .op("Close", &AdTestPanelKey::Close);
  using R = RewardedVideo;
  // `CreateAndLoadRewardedAd` is also the text that `RewardedVideo::onFirstFrame` hands to
  // `callLater`, so the two strings must stay equal. The run-wide first-time flag and the
  // pending-press flag are not exposed.
  registry.component<R>("RewardedVideo")
      .field("adUnitId", &R::adUnitId)
      .field("activeScene", &R::activeScene)
      .op("CreateAndLoadRewardedAd", &R::CreateAndLoadRewardedAd)
      .op("ShowRewardedAd", &R::ShowRewardedAd);
}

}  // namespace

void registerMonetisationTypes() {
  auto& registry = blz::TypeRegistry::global();
  using L = adLocation;
  // All twelve placements are listed. `RewardedVideo` here is an enumerator, registered under
  // `adLocation`, and is separate from the component that `registerAdTypes` registers under the
  // same word.
  registry.enumeration<L>("adLocation", {{"MainMenu", L::MainMenu},
                                         {"ModeSelection", L::ModeSelection},
                                         {"LevelSelection", L::LevelSelection},
                                         {"Store", L::Store},
                                         {"Loading", L::Loading},
                                         {"Pause", L::Pause},
                                         {"Resume", L::Resume},
                                         {"GamePlay", L::GamePlay},
                                         {"LevelComplete", L::LevelComplete},
                                         {"LevelFail", L::LevelFail},
                                         {"Restart", L::Restart},
                                         {"RewardedVideo", L::RewardedVideo}});

  registerAdTypes();
}

}  // namespace game
