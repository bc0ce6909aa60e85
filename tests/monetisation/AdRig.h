#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetisation/AdsManager.h"
#include "monetisation/MobAdsNetwork.h"
#include "monetisation/register_monetisation.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ui/UiSystem.h"
#include "support/TestRun.h"

namespace game {

// A test run (headless input, no scene files) with the ad network (1 s answers) and the ad
// adapter on an object of its own; a test adds the placement manager when it needs it.
class AdRig : public ::testing::Test {
 protected:
  // `fillRate` 0: no ad is ever filled.
  static blz::AdSettings quick(double fillRate = 1) {
    blz::AdSettings s;
    s.fillRate = fillRate;
    s.initialiseSeconds = 0.5;
    s.latencySeconds = 1;
    s.interstitialCloseSeconds = 2;
    s.rewardedSeconds = 3;
    return s;
  }

  void SetUp() override {
    registerMonetisationTypes();
    run.answerTheAdsQuestion(false);  // the player said no to personalised ads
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

  support::TestRun run{{.input = true}};
  blz::Engine& engine = run.engine;
  blz::PreferenceStore& prefs = run.prefs();
  blz::Input& input = run.input();
  blz::Device& device = run.device();
  blz::UiSystem& ui = blz::UiSystem::install(engine);
  blz::AdNetwork& ads = blz::AdNetwork::install(engine, quick());
};

}  // namespace game
