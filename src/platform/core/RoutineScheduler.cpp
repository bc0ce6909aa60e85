/*
 * Drives coroutines through a per-thread pointer to the routine being resumed: resume() sets it,
 * and the awaiters read it to learn whose wait to record. A started routine runs at once, then
 * stays in routines_ with its wait until resumeDue() or resumeAfterPhysicsStep() finds that wait
 * over. Cancelling only marks a routine; collect() destroys the frame at the end of resumeDue().
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace blz {
namespace {

thread_local detail::RoutineState* running = nullptr;
// Lets a wait end when the clock is a hair short through rounding: with wakeAt 2.0, a clock of
// 1.9999995 already counts as due.
constexpr double kClockTolerance = 1e-6;

// Clearing the handle lets Routine's destructor, collect() and the scheduler's destructor share
// this without destroying a frame twice.
void destroyFrame(detail::RoutineState& state) {
  if (state.handle) {
    state.handle.destroy();
    state.handle = nullptr;
  }
}

}  // namespace

Routine::~Routine() {
  if (state_) destroyFrame(*state_);
}

// Returning false makes the awaiting coroutine carry on without suspending, as when the child
// ended in its first run.
bool Routine::await_suspend(std::coroutine_handle<>) {
  auto* scheduler = running && running->owner ? &running->owner->engine().routines() : nullptr;
  if (!scheduler) return false;
  return scheduler->startAwaited(release());
}

void WaitAwaiter::await_suspend(std::coroutine_handle<>) {
  detail::RoutineState* state = running;
  if (!state || !state->owner) return;
  const Time& time = state->owner->time();
  state->waitFrame = time.frameCount();
  state->wait = kind;
  if (kind == WaitKind::ScaledTime) {
    // A zero or negative time still gives up one frame; wakeAt is then written but not read.
    if (seconds <= 0) state->wait = WaitKind::NextFrame;
    state->wakeAt = time.gameClock() + seconds;
  } else if (kind == WaitKind::RealTime) {
    if (seconds <= 0) state->wait = WaitKind::NextFrame;
    state->wakeAt = time.realClock() + seconds;
  }
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& state : routines_) destroyFrame(*state);
}

detail::RoutineState* RoutineScheduler::current() {
  return running;
}

RoutineHandle RoutineScheduler::start(Behaviour& owner, Routine routine) {
  auto state = routine.release();
  if (!state) return {};
  state->owner = &owner;
  routines_.push_back(state);
  resume(state);
  return RoutineHandle(state);
}

bool RoutineScheduler::startAwaited(const std::shared_ptr<detail::RoutineState>& child) {
  detail::RoutineState* parent = running;
  if (!child || !parent) return false;
  child->owner = parent->owner;
  routines_.push_back(child);
  resume(child);
  if (child->done || child->cancelled) return false;  // finished at once: carry on
  // The parent is still inside its own resume(), which cleared these fields before entering it, so
  // they last until its next resume.
  parent->wait = WaitKind::Routine;
  parent->awaited = child;
  return true;
}

bool RoutineScheduler::isDue(const detail::RoutineState& s) const {
  switch (s.wait) {
    case WaitKind::ScaledTime:
      return time_.gameClock() + kClockTolerance >= s.wakeAt;
    case WaitKind::RealTime:
      return time_.realClock() + kClockTolerance >= s.wakeAt;
    case WaitKind::NextFrame:
      // A routine that waits in frame 10 is due from frame 11, never twice in one frame.
      return time_.frameCount() > s.waitFrame;
    case WaitKind::Routine:
      return !s.awaited || s.awaited->done || s.awaited->cancelled;
    case WaitKind::PhysicsStep:
    case WaitKind::None:
      return false;
  }
  return false;
}

void RoutineScheduler::resume(const std::shared_ptr<detail::RoutineState>& state) {
  if (state->done || state->cancelled || !state->handle) return;
  // Routines nest: one that starts or awaits another resumes it from inside its own run, so the
  // outer pointer must come back afterwards.
  detail::RoutineState* outer = running;
  running = state.get();
  state->running = true;
  // Cleared before the coroutine runs, because its next await writes the new wait during the call.
  state->wait = WaitKind::None;
  state->awaited.reset();
  state->handle.resume();
  state->running = false;
  running = outer;
  if (state->error) {
    std::string what = describeException(state->error);
    state->error = nullptr;
    reportCallbackError(*state->owner, "routine", what);
  }
}

void RoutineScheduler::resumeDue() {
  // Routines started while this runs wait at least until the next pass.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, not a reference: the resumed routine may start others, and the vector may then move
    // its elements.
    auto state = routines_[i];
    if (isDue(*state)) resume(state);
  }
  // A routine that waited for one that ended during this pass goes on at once.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    auto state = routines_[i];
    if (state->wait == WaitKind::Routine && isDue(*state)) resume(state);
  }
  collect();
}

void RoutineScheduler::resumeAfterPhysicsStep() {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto state = routines_[i];
    if (state->wait == WaitKind::PhysicsStep) resume(state);
  }
}

void RoutineScheduler::cancel(const std::shared_ptr<detail::RoutineState>& state) {
  if (!state || state->done) return;
  state->cancelled = true;
  // A cancelled routine takes the whole chain it waits for with it.
  if (state->awaited) cancel(state->awaited);
}

void RoutineScheduler::cancelOwnedBy(const Behaviour& owner) {
  for (auto& state : routines_)
    if (state->owner == &owner) state->cancelled = true;
}

void RoutineScheduler::collect() {
  std::erase_if(routines_, [](const std::shared_ptr<detail::RoutineState>& s) {
    // A running frame cannot be destroyed from inside itself, so it stays for a later pass.
    if (s->running || !(s->done || s->cancelled)) return false;
    destroyFrame(*s);
    return true;
  });
}

}  // namespace blz
