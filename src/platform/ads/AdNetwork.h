#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdCreatives.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/AdWorker.h"
#include "platform/ads/BannerAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Routine.h"

namespace blz {

class Engine;

// The game's advertising network, all on this machine: it serves house ads (content/ads/) to
// banner, interstitial and rewarded ad objects after a latency, with the fill rate and
// failures of its settings, and fails every load while the device is offline. Its answers are
// raised on its own worker thread, as a real network's are (see AdWorker and AdHandler); a
// listener that touches the game posts to the engine's main-thread queue.
//
// While an interstitial or rewarded ad is on screen the game under it stands still (time scale
// 0, the listener paused) and the ad's full-screen layer takes every press; both are put back
// when it closes. Operations are for the main thread.
//
//   auto& ads = blz::AdNetwork::install(engine, settings);
//   auto banner = ads.createBanner("house-banner", BannerSize::FullWidth, BannerPosition::Top);
//   banner->listen(AdEvent::Loaded, [&engine](const AdEventInfo&) { engine.post(...); });
//   banner->load(AdRequest().addKeyword("game"));
class AdNetwork : public EngineSystem {
 public:
  AdNetwork(Engine& engine, AdSettings settings, AdCreatives creatives);
  ~AdNetwork() override;
  // Adds the network with the house ads of the engine's content folder (content/ads/).
  static AdNetwork& install(Engine& engine, AdSettings settings = {});

  // Starts the network; `done` runs on the worker once it is ready. Every call starts anew.
  void initialise(std::function<void()> done);
  bool initialised() const { return initialised_; }
  int initialiseCalls() const { return initialiseCalls_; }
  // The player's answer about personalised ads, for the networks that serve through this one.
  void setPersonalisedConsent(bool consent) { consent_ = consent; }
  std::optional<bool> personalisedConsent() const { return consent_; }
  // Whether the game's sound pauses while an ad is up on phones that ask (always so here).
  void setPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }

  std::shared_ptr<BannerAd> createBanner(std::string unitId, BannerSize size,
                                         BannerPosition position);
  std::shared_ptr<InterstitialAd> createInterstitial(std::string unitId);
  std::shared_ptr<RewardedAd> createRewarded(std::string unitId);

  const AdSettings& settings() const { return settings_; }
  void setSettings(AdSettings settings) { settings_ = std::move(settings); }
  const AdCreatives& creatives() const { return creatives_; }
  AdOverlay& overlay() { return overlay_; }

  // Every load asked for in this run, oldest first (unit, format and the request).
  struct LoadRecord {
    std::string unitId;
    AdFormat format;
    AdRequest request;
  };
  const std::vector<LoadRecord>& loads() const { return loads_; }

  // An interstitial or rewarded ad is on screen.
  bool fullScreenShowing() const { return static_cast<bool>(presented_); }

  // Step 3, after the UI: while a full-screen ad is up, the keys are its alone.
  void readInput(Engine& engine) override;
  // Step 8b: countdowns of the ad on screen, the banner strip, then the worker's due answers.
  void frameUpdate(Engine& engine) override;

  // For the ad objects.
  void startLoad(AdUnit& ad, const AdRequest& request);
  void present(AdUnit& ad);
  void dismiss(AdUnit& ad);

 private:
  double now() const;
  void raiseSoon(AdUnit& ad, AdEvent event, AdEventInfo info);
  void rewardPresented();
  void closePresented();
  void holdGame();
  void releaseGame();
  bool chance(double share);
  void showWantedBanner();

  Engine& engine_;
  AdSettings settings_;
  AdCreatives creatives_;
  AdOverlay overlay_;
  std::mt19937_64 random_;
  std::size_t nextCreative_ = 0;
  std::atomic<bool> initialised_{false};
  int initialiseCalls_ = 0;
  std::optional<bool> consent_;
  bool pauseOnBackground_ = false;
  std::vector<std::weak_ptr<BannerAd>> banners_;
  std::vector<LoadRecord> loads_;
  std::shared_ptr<AdUnit> presented_;
  float heldTimeScale_ = 1;
  bool heldListenerPaused_ = false;
  // Last: the worker stops first, before anything its jobs could reach.
  AdWorker worker_;
};

// For a screen that waits on an ad: ends on the first frame with no interstitial or rewarded
// ad on screen, at once when none is up.
Routine fullScreenAdClosed(Engine& engine);

}  // namespace blz
