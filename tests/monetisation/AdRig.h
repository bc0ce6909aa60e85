#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/PreferenceKeys.h"
#include "monetisation/AdsManager.h"
#include "monetisation/MobAdsNetwork.h"
#include "monetisation/register_monetisation.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/UiSystem.h"

namespace game {

// A headless engine with the ad network (1 s answers), a device, preferences in memory and
// the ad adapter on an object of its own; a test adds the placement manager when it needs it.
class AdRig : public ::testing::Test {
 protected:
  static blz::AdSettings quick() {
    blz::AdSettings s;
    s.initialiseSeconds = 0.5;
    s.latencySeconds = 1;
    s.interstitialCloseSeconds = 2;
    s.rewardedSeconds = 3;
    return s;
  }

  void SetUp() override {
    blz::Log::setEcho(false);
    blz::Log::clear();
    registerMonetisationTypes();
    engine.setService<blz::PreferenceStore>(&prefs);
    prefs.writeInt(game::keys::kConsentSet, 0);  // the player said no to personalised ads
  }

  MobAdsNetwork& addAdapter(std::vector<std::string> units = {"unitA", "unitB"}) {
    auto& adapter = engine.createObject("AdNetwork").addComponent<MobAdsNetwork>();
    adapter.InterstitialIds = std::move(units);
    adapter.PackageName = "com.blazeline.firerescue";
    return adapter;
  }
  AdsManager& addManager() { return engine.createObject("AdsManager").addComponent<AdsManager>(); }

  // The units loaded so far for one format, in order.
  std::vector<std::string> loadsOf(blz::AdFormat format) const {
    std::vector<std::string> out;
    for (const auto& load : ads.loads())
      if (load.format == format) out.push_back(load.unitId);
    return out;
  }
  void closeFullScreenAd() {
    engine.runFor(0);
    while (ads.fullScreenShowing() && ads.overlay().secondsLeft() > 0) engine.runFrame();
    ads.overlay().closeClicked();
    engine.runFrames(2);
  }
  void setOnline(bool online) {
    device.setReachability(online ? blz::Reachability::LocalNetwork : blz::Reachability::None);
  }

  blz::Engine engine;
  blz::PreferenceStore prefs;
  blz::Input& input = blz::InputSystem::install(engine, true).input();
  blz::Device& device = blz::Device::install(engine, {.headless = true});
  blz::UiSystem& ui = blz::UiSystem::install(engine);
  blz::AdNetwork& ads = blz::AdNetwork::install(engine, quick());
};

}  // namespace game
