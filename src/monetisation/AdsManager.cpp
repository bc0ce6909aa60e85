/*
 * Turns a named placement into calls on the MobAdsNetwork adapter. showAd sorts placements into
 * banner with interstitial, the same pair started from a routine, the pause banner, or hiding the
 * banner for play; Store and RewardedVideo do nothing. IsOnce links these paths: it holds back
 * repeated pause banners until play or loading resets it. The reward methods look for the gameplay
 * controller by name, and Claim sends it on to Next.
 */
#include "monetisation/AdsManager.h"

#include "common/PreferenceKeys.h"
#include "monetisation/MobAdsNetwork.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {
namespace {

constexpr double kLoadingAdPause = 0.2;

MobAdsNetwork* adapter() {
  return MobAdsNetwork::instance.get().get();
}

// The gameplay controller sits above this folder: it is found by its registered name and
// reached by message.
blz::Behaviour* findIn(const blz::SceneObject& object, std::string_view typeName) {
  // An inactive object hides its whole subtree from the search. An object's own components are
  // tried before its children, so a match higher on a branch wins over a deeper one.
  if (!object.activeInScene()) return nullptr;
  for (const auto& component : object.allComponents())
    if (component->alive() && component->typeName() == typeName) return component.get();
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (auto* found = findIn(object.child(i), typeName)) return found;
  return nullptr;
}

blz::Behaviour* gameplayController(const blz::Engine& engine) {
  for (const auto& root : engine.roots())
    if (auto* found = findIn(*root, "gameManager")) return found;
  return nullptr;
}

}  // namespace

void AdsManager::onCreate() {
  engine().keepAcrossLoads(object());
  // The first manager wins: a later copy destroys its object and returns before it can take over
  // instance.
  if (instance && instance.get().get() != this) {
    engine().destroy(object());
    return;
  }
  instance = blz::Ref<AdsManager>(this);
}

// Initialise twice when consent was recorded: the adapter drops the second once it is done.
void AdsManager::onFirstFrame() {
  if (instance.get().get() != this || !adapter()) return;
  if (engine().service<blz::PreferenceStore>().readInt(keys::kConsentPanel) == 1)
    adapter()->InitializeAds();
  adapter()->InitializeAds();
}

void AdsManager::showAd(adLocation Location) {
  switch (Location) {
    case adLocation::MainMenu:
    case adLocation::ModeSelection:
    case adLocation::LevelSelection:
    case adLocation::LevelComplete:
    case adLocation::LevelFail:
      bannerThenInterstitial();
      break;
    case adLocation::Loading:
    case adLocation::Restart:
      LoadingAds();
      break;
    case adLocation::Pause:
      PauseAds();
      break;
    case adLocation::Resume:
    case adLocation::GamePlay:
      GamePlayAds();
      break;
    case adLocation::Store:
    case adLocation::RewardedVideo:
    default:
      break;
  }
}

void AdsManager::bannerThenInterstitial() {
  if (!adapter()) return;
  adapter()->showBanner();
  adapter()->ShowInterstitial();
}

void AdsManager::MainMenuAds() {
  bannerThenInterstitial();
}

void AdsManager::Mode_Ls_Ads() {
  bannerThenInterstitial();
}

void AdsManager::LevelCompleteAds() {
  bannerThenInterstitial();
}

void AdsManager::LevelFailAds() {
  bannerThenInterstitial();
}

void AdsManager::PauseAds() {
  // After one pause call, further ones ask for nothing until GamePlayAds or WaitLoadingAds clears
  // the flag.
  if (IsOnce) return;
  if (adapter()) adapter()->showBanner();
  IsOnce = true;
}

void AdsManager::GamePlayAds() {
  IsOnce = false;
  if (adapter()) adapter()->HideBanner();
}

void AdsManager::ResumeAds() {
  GamePlayAds();
}

void AdsManager::LoadingAds() {
  startRoutine(WaitLoadingAds());
}

blz::Routine AdsManager::WaitLoadingAds() {
  IsOnce = false;
  bannerThenInterstitial();
  // The ads have been requested by now; these 0.2 seconds only put off the end of the routine.
  co_await blz::waitSeconds(kLoadingAdPause);
}

void AdsManager::RewardedVideo() {
  blz::setActive(UnlockLevelPopup, false);
}

void AdsManager::RewardedVideoCancel() {
  blz::setActive(UnlockLevelPopup, false);
}

void AdsManager::ShowRewardedAd() {
  if (gameplayController(engine())) OnFailReward = true;
}

void AdsManager::RewardSuccessfull() {
  // The popup needs both the flag set by ShowRewardedAd and a controller that can be found at this
  // moment.
  if (OnFailReward && gameplayController(engine())) blz::setActive(YourRewardIsHere, true);
}

void AdsManager::RewardFailed() {}

void AdsManager::Claim() {
  blz::Behaviour* controller = gameplayController(engine());
  // Without a controller the popup stays as it is and the time scale is untouched.
  if (!controller) return;
  controller->invoke("Next");
  engine().time().setScale(1);
  blz::setActive(YourRewardIsHere, false);
}

}  // namespace game
