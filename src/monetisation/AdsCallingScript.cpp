/*
 * Forwards the test panel's buttons to the shared MobAdsNetwork adapter and counts reported
 * rewards. Without an adapter the forwarding calls do nothing. The counts live in this component
 * and are written to their labels after each change.
 */
#include "monetisation/AdsCallingScript.h"

#include <string>

#include "monetisation/MobAdsNetwork.h"

namespace game {
namespace {

// A label is optional: its counter still advances when none is set.
void show(const blz::Ref<blz::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

}  // namespace

void AdsCallingScript::InitializeAds() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
  show(successCount, "0");
  show(failCOunt, "0");
}

void AdsCallingScript::ShowIntersitial() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
}

void AdsCallingScript::ShowBanner() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
}

void AdsCallingScript::HideBanner() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->HideBanner();
}

void AdsCallingScript::ShowRewardedAd() {}

void AdsCallingScript::RewardSuccessfull() {
  ++success;
  show(successCount, std::to_string(success));
}

void AdsCallingScript::RewardFailed() {
  ++fails;
  show(failCOunt, std::to_string(fails));
}

}  // namespace game
