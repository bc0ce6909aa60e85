/*
 * Keeps a process-wide, mutex-guarded list of callbacks and runs them in the order added.
 */
#include "platform/core/RunStatic.h"

#include <mutex>
#include <vector>

namespace blz {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::function<void()>> resets;
};

// Built on first use, so statics in other files can register while being initialised.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void RunStatics::add(std::function<void()> reset) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.resets.push_back(std::move(reset));
}

void RunStatics::resetAll() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  for (auto& reset : r.resets) reset();
}

}  // namespace blz
