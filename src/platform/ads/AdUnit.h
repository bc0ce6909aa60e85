#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdRequest.h"

namespace blz {

class AdNetwork;
struct AdCreative;

// What every ad object of the network has: its unit, its state, the creative it holds once
// loaded and its event listeners. Its operations are for the main thread; its events are
// raised on the network's worker thread (see AdHandler), so listeners that touch the game hand
// their work to the engine's main-thread queue. Owned by whoever created it; the network keeps
// it alive only while one of its answers is on the way.
class AdUnit : public std::enable_shared_from_this<AdUnit> {
 public:
  AdUnit(AdNetwork& network, AdFormat format, std::string unitId);
  virtual ~AdUnit() = default;
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  AdState state() const { return state_; }
  bool isLoaded() const { return state_ == AdState::Loaded; }

  // Attaches `handler` to `event` in place of any earlier one; it runs on the worker thread.
  void listen(AdEvent event, AdHandler handler);
  // A removed listener is not called again, even for an answer already on the way.
  void stopListening(AdEvent event);
  void stopListeningAll();

  // Asks the network for an ad; Loaded or FailedToLoad follows after the network's latency.
  // A second load replaces the first, whose answer is then dropped.
  void load(const AdRequest& request);

  // The house ad this object holds; meaningful once it has loaded.
  const AdCreative& creative() const;

  // Worker thread (the network): calls the listener of `event`, if any.
  void raise(AdEvent event, const AdEventInfo& info);
  // Worker thread: the answer to the load numbered `generation`, unless a newer one replaced
  // it or the object was destroyed.
  void finishLoad(std::uint64_t generation, bool filled, const AdEventInfo& info);
  // Main thread (the network).
  std::uint64_t beginLoad(std::size_t creative);
  void setState(AdState state) { state_ = state; }

 protected:
  // Drops any answer on the way and every listener; the object is of no further use.
  void retire();
  AdNetwork& network_;

 private:
  const AdFormat format_;
  const std::string unitId_;
  std::atomic<AdState> state_{AdState::Idle};
  std::atomic<std::uint64_t> generation_{0};
  std::atomic<std::size_t> creative_{0};
  std::mutex listenersMutex_;
  std::array<AdHandler, kAdEventCount> listeners_;
};

}  // namespace blz
