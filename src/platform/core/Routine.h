#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace blz {

class Behaviour;
class RoutineScheduler;

// How a suspended routine waits.
enum class WaitKind { None, ScaledTime, RealTime, NextFrame, PhysicsStep, Routine };

namespace detail {
struct RoutineState {
  std::coroutine_handle<> handle;
  Behaviour* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double wakeAt = 0;                      // scaled or real clock, by `wait`
  std::uint64_t waitFrame = 0;            // the frame the wait began in
  std::shared_ptr<RoutineState> awaited;  // the routine this one waits for
  bool running = false;
  bool done = false;
  bool cancelled = false;
  std::exception_ptr error;
};
}  // namespace detail

// A timed routine: a C++20 coroutine returning Routine, started by a behaviour with
// startRoutine(). Inside it, `co_await` one of:
//   waitSeconds(s)      s seconds of scaled time (stands still while the time scale is 0);
//                       0 or less resumes on the next frame
//   waitRealSeconds(s)  s seconds of unscaled time
//   nextFrame()         the next frame's step 7
//   nextPhysicsStep()   right after the next fixed physics step's callbacks
//   otherRoutine()      starts another routine of the same behaviour and waits for its end
// A routine ends for good when its behaviour is disabled, its object deactivated or
// destroyed; it never resumes after a reactivation.
class Routine {
 public:
  struct promise_type {
    std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();
    Routine get_return_object() {
      state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(state);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      state->done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { state->error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  // A routine never handed to startRoutine is simply dropped.
  ~Routine();

  // Awaiting a routine from inside another starts it as a sibling and waits for its end.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> awaiting);
  void await_resume() const noexcept {}

  std::shared_ptr<detail::RoutineState> release() { return std::exchange(state_, nullptr); }

 private:
  explicit Routine(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::RoutineState> state_;
};

// Names a started routine so it can be stopped; empty once the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
  bool running() const {
    auto s = state_.lock();
    return s && !s->done && !s->cancelled;
  }
  std::shared_ptr<detail::RoutineState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

struct WaitAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle);
  void await_resume() const noexcept {}
};

inline WaitAwaiter waitSeconds(double seconds) {
  return {WaitKind::ScaledTime, seconds};
}
inline WaitAwaiter waitRealSeconds(double seconds) {
  return {WaitKind::RealTime, seconds};
}
inline WaitAwaiter nextFrame() {
  return {WaitKind::NextFrame, 0};
}
inline WaitAwaiter nextPhysicsStep() {
  return {WaitKind::PhysicsStep, 0};
}

}  // namespace blz
