/*
 * Keeps an ad's load state and its event listeners. A load goes to the network, which numbers it
 * with beginLoad() and later answers through finishLoad(); that moves the state to Loaded or
 * Failed and calls the listener. One mutex guards the listeners, and the generation number tells
 * the current load from older ones.
 */
#include "platform/ads/AdUnit.h"

#include "platform/ads/AdNetwork.h"

namespace blz {

AdUnit::AdUnit(AdNetwork& network, AdFormat format, std::string unitId)
    : network_(network), format_(format), unitId_(std::move(unitId)) {}

void AdUnit::listen(AdEvent event, AdHandler handler) {
  std::lock_guard lock(listenersMutex_);
  listeners_[static_cast<std::size_t>(event)] = std::move(handler);
}

void AdUnit::stopListening(AdEvent event) {
  std::lock_guard lock(listenersMutex_);
  listeners_[static_cast<std::size_t>(event)] = nullptr;
}

void AdUnit::stopListeningAll() {
  std::lock_guard lock(listenersMutex_);
  for (auto& listener : listeners_) listener = nullptr;
}

void AdUnit::load(const AdRequest& request) {
  if (state_ == AdState::Destroyed) return;
  network_.startLoad(*this, request);
}

const AdCreative& AdUnit::creative() const {
  return network_.creatives().at(creative_);
}

// The listener is called with the lock held, so one removed on the main thread meanwhile is
// never called after stopListening has returned.
void AdUnit::raise(AdEvent event, const AdEventInfo& info) {
  // The mutex is not recursive, so a handler must not attach or remove listeners on its own unit.
  std::lock_guard lock(listenersMutex_);
  const AdHandler& listener = listeners_[static_cast<std::size_t>(event)];
  if (listener) listener(info);
}

void AdUnit::finishLoad(std::uint64_t generation, bool filled, const AdEventInfo& info) {
  // After two loads the generation is 2, so an answer numbered 1 is dropped.
  if (generation != generation_ || state_ != AdState::Loading) return;
  state_ = filled ? AdState::Loaded : AdState::Failed;
  raise(filled ? AdEvent::Loaded : AdEvent::FailedToLoad, info);
}

std::uint64_t AdUnit::beginLoad(std::size_t creative) {
  creative_ = creative;
  state_ = AdState::Loading;
  return ++generation_;
}

void AdUnit::retire() {
  ++generation_;
  state_ = AdState::Destroyed;
  stopListeningAll();
}

}  // namespace blz
