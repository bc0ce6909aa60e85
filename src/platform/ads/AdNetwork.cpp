/*
 * Serves house ads to the game's ad objects and stops the game while one fills the screen. A load
 * is decided at once, but its answer goes through the worker's schedule, as do the events that
 * follow a show or a close. The full-screen path hangs on presented_: present sets it and holds
 * the game, and closePresented or dismiss clears it and lets the game go. In frameUpdate the
 * overlay counts down before the worker is advanced, so events its callbacks raise are already in
 * the schedule by then.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/audio/Listener.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace blz {

// The engine's seed is mixed with a constant, so the draws repeat from run to run but do not start
// from the same seed as a generator built on the engine's own.
AdNetwork::AdNetwork(Engine& engine, AdSettings settings, AdCreatives creatives)
    : engine_(engine),
      settings_(std::move(settings)),
      creatives_(std::move(creatives)),
      overlay_(engine),
      random_(engine.config().seed ^ 0xad5ad5ad5ULL) {}

AdNetwork::~AdNetwork() = default;

AdNetwork& AdNetwork::install(Engine& engine, AdSettings settings) {
  auto creatives = AdCreatives::fromFolder(engine.config().contentDir / "ads");
  return engine.addSystem(
      std::make_unique<AdNetwork>(engine, std::move(settings), std::move(creatives)));
}

double AdNetwork::now() const {
  return engine_.time().realClock();
}

// --- Start-up --------------------------------------------------------------------------------

void AdNetwork::initialise(std::function<void()> done) {
  ++initialiseCalls_;
  // The job captures this without owning it, which relies on worker_ being destroyed before the
  // other members. The flag is set before done runs, so the callback already sees initialised() as
  // true.
  worker_.schedule(now() + settings_.initialiseSeconds, [this, done = std::move(done)] {
    initialised_ = true;
    if (done) done();
  });
}

// --- Ad objects ------------------------------------------------------------------------------

std::shared_ptr<BannerAd> AdNetwork::createBanner(std::string unitId, BannerSize size,
                                                  BannerPosition position) {
  auto banner = std::make_shared<BannerAd>(*this, std::move(unitId), size, position);
  // Banners are held weakly and dead entries are swept only here. Creation order is kept, because
  // showWantedBanner depends on it.
  std::erase_if(banners_, [](const std::weak_ptr<BannerAd>& b) { return b.expired(); });
  banners_.push_back(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> AdNetwork::createInterstitial(std::string unitId) {
  return std::make_shared<InterstitialAd>(*this, std::move(unitId));
}

std::shared_ptr<RewardedAd> AdNetwork::createRewarded(std::string unitId) {
  return std::make_shared<RewardedAd>(*this, std::move(unitId));
}

// Shares at or beyond the ends return without drawing a number, so a rate of 0 or 1 leaves the
// random sequence untouched. With 0.25, a draw of 0.1 passes and 0.25 does not.
bool AdNetwork::chance(double share) {
  if (share >= 1) return true;
  if (share <= 0) return false;
  return std::uniform_real_distribution<double>(0, 1)(random_) < share;
}

// The answer is settled now, on the main thread, so that a run with the same seed gets the
// same ads; the worker raises it once the latency has passed.
void AdNetwork::startLoad(AdUnit& ad, const AdRequest& request) {
  loads_.push_back({ad.unitId(), ad.format(), request});
  const auto candidates = creatives_.forFormat(ad.format());
  // Takes creatives in turn, with one counter shared by the formats: with 3 candidates, a count of
  // 4 picks index 1.
  const std::size_t creative = candidates[nextCreative_++ % candidates.size()];
  const std::uint64_t generation = ad.beginLoad(creative);

  const auto* device = engine_.findService<Device>();
  AdEventInfo info;
  bool filled = false;
  // With no Device service the network counts as online. The fill rate applies only to loads that
  // did not fail: failureRate 0.2 and fillRate 0.5 give 20% failures, 40% no fill and 40% ads.
  if (device && !device->internetReachable())
    info.message = settings_.offlineMessage;
  else if (chance(settings_.failureRate))
    info.message = settings_.failureMessage;
  else if (!chance(settings_.fillRate))
    info.message = settings_.noFillMessage;
  else
    filled = true;
  worker_.schedule(now() + settings_.latencySeconds,
                   [self = ad.shared_from_this(), generation, filled, info] {
                     self->finishLoad(generation, filled, info);
                   });
}

void AdNetwork::raiseSoon(AdUnit& ad, AdEvent event, AdEventInfo info) {
  worker_.schedule(now(), [self = ad.shared_from_this(), event, info = std::move(info)] {
    self->raise(event, info);
  });
}

// --- Full-screen ads -------------------------------------------------------------------------

void AdNetwork::present(AdUnit& ad) {
  const bool rewarded = ad.format() == AdFormat::Rewarded;
  // A refused interstitial returns silently with its state unchanged, while a refused rewarded ad
  // becomes Shown, so it no longer counts as loaded, and raises FailedToShow.
  if (presented_ || (rewarded && chance(settings_.showFailureRate))) {
    if (rewarded) {
      ad.setState(AdState::Shown);
      AdEventInfo info;
      info.message = presented_ ? "Another ad is on screen" : "The ad could not be shown";
      raiseSoon(ad, AdEvent::FailedToShow, std::move(info));
    }
    return;
  }
  presented_ = ad.shared_from_this();
  ad.setState(AdState::Showing);
  holdGame();
  const bool paysReward = rewarded && static_cast<RewardedAd&>(ad).paysReward();
  overlay_.openFullScreen(
      ad.creative(), ad.format(), settings_, [this] { rewardPresented(); },
      [this](bool) { closePresented(); }, paysReward);
  raiseSoon(ad, AdEvent::Opening, {});
}

void AdNetwork::rewardPresented() {
  if (!presented_) return;
  AdEventInfo info;
  info.reward = {.type = settings_.rewardType, .amount = settings_.rewardAmount};
  raiseSoon(*presented_, AdEvent::EarnedReward, std::move(info));
}

void AdNetwork::closePresented() {
  // The local pointer keeps the ad alive after presented_ is emptied, so Closed can still be
  // raised on it.
  std::shared_ptr<AdUnit> ad = std::move(presented_);
  presented_.reset();
  releaseGame();
  if (!ad) return;
  ad->setState(AdState::Shown);
  raiseSoon(*ad, AdEvent::Closed, {});
}

void AdNetwork::dismiss(AdUnit& ad) {
  // An ad that is not the one on screen must not take down another's layer.
  if (presented_.get() != &ad) return;
  overlay_.dismissFullScreen();
  presented_.reset();
  releaseGame();
}

// Must not run twice without a release, or it would save the held values as the game's own;
// present prevents this by refusing a second ad.
void AdNetwork::holdGame() {
  heldTimeScale_ = engine_.time().scale();
  engine_.time().setScale(0);
  if (auto* listener = engine_.findService<Listener>()) {
    heldListenerPaused_ = listener->paused();
    listener->setPaused(true);
  }
}

// What the game set while the ad was up (an answer that arrived meanwhile) stands; otherwise
// it gets back what it had.
void AdNetwork::releaseGame() {
  if (engine_.time().scale() == 0) engine_.time().setScale(heldTimeScale_);
  if (auto* listener = engine_.findService<Listener>()) listener->setPaused(heldListenerPaused_);
}

// --- The frame -------------------------------------------------------------------------------

void AdNetwork::showWantedBanner() {
  // When several banners are visible, the one created last wins.
  std::shared_ptr<BannerAd> shown;
  for (const auto& weak : banners_)
    if (auto banner = weak.lock(); banner && banner->visible()) shown = banner;
  if (shown)
    overlay_.showBanner(shown->creative());
  else
    overlay_.hideBanner();
}

void AdNetwork::readInput(Engine& engine) {
  if (!presented_) return;
  if (auto* input = engine.findService<Input>()) input->consumeKeys();
}

void AdNetwork::frameUpdate(Engine& engine) {
  overlay_.update(engine.time().realDelta());
  showWantedBanner();
  worker_.advanceTo(now());
}

Routine fullScreenAdClosed(Engine& engine) {
  for (const auto* ads = engine.findService<AdNetwork>(); ads && ads->fullScreenShowing();)
    co_await nextFrame();
}

}  // namespace blz
