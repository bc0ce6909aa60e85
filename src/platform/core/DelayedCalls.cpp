/*
 * Keeps a flat list of calls stamped with a due time on the game clock. Cancelling only marks an
 * entry, and runDue removes marked entries once its pass is over, so positions in the list hold
 * while operations run.
 */
#include "platform/core/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackGuard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace blz {
namespace {
constexpr double kClockTolerance = 1e-6;
// A repeating call never runs more often than once a frame, whatever its period.
constexpr double kMinimumPeriod = 1e-4;
}  // namespace

void DelayedCalls::add(Behaviour& target, std::string_view operation, double delay, double period) {
  // A negative period means once and is left alone; a period of 0 becomes 1e-4.
  if (period >= 0) period = std::max(period, kMinimumPeriod);
  calls_.push_back(
      {Ref<Behaviour>(target), std::string(operation), time_.gameClock() + delay, period});
}

void DelayedCalls::cancel(const Behaviour& target, std::string_view operation) {
  for (auto& call : calls_)
    if (call.target.get() == &target && call.operation == operation) call.cancelled = true;
}

void DelayedCalls::cancelAll(const Behaviour& target) {
  for (auto& call : calls_)
    if (call.target.get() == &target) call.cancelled = true;
}

bool DelayedCalls::pending(const Behaviour& target, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
    return !call.cancelled && call.target.get() == &target && call.operation == operation;
  });
}

void DelayedCalls::runDue() {
  const double now = time_.gameClock() + kClockTolerance;
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < calls_.size(); ++i)
    if (!calls_[i].cancelled && calls_[i].dueAt <= now) due.push_back(i);
  // The sort is stable, so calls due at the same time run in the order they were added.
  std::stable_sort(due.begin(), due.end(),
                   [&](std::size_t a, std::size_t b) { return calls_[a].dueAt < calls_[b].dueAt; });

  for (std::size_t i : due) {
    // A call may add calls (growing the list), so look each one up by index every time.
    if (calls_[i].cancelled) continue;
    Behaviour* target = calls_[i].target.get();
    if (!target) {
      calls_[i].cancelled = true;
      continue;
    }
    if (calls_[i].period < 0)
      calls_[i].cancelled = true;
    else
      calls_[i].dueAt += calls_[i].period;
    // The name is copied because the operation may add calls, and a growing list would move the
    // entry's own string.
    const std::string operation = calls_[i].operation;
    guardedCall(*target, operation, [&] {
      if (!target->invoke(operation))
        Log::error("delayed call: " + target->typeName() + " has no operation \"" + operation +
                   "\"");
    });
  }
  std::erase_if(calls_, [](const Call& call) { return call.cancelled || !call.target; });
}

}  // namespace blz
