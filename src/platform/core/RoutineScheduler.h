#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace blz {

class Behaviour;
class Time;

// Runs every timed routine of one engine. See Routine.h for what a routine may wait on.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();

  // The routine being run on this thread right now, if any.
  static detail::RoutineState* current();

  // Runs the routine at once up to its first wait; it then belongs to `owner`.
  RoutineHandle start(Behaviour& owner, Routine routine);
  // Starts `child` for the routine that is running and makes that one wait for it.
  bool startAwaited(const std::shared_ptr<detail::RoutineState>& child);

  // Step 7: resumes every routine whose wait is over.
  void resumeDue();
  // Right after each fixed physics step.
  void resumeAfterPhysicsStep();

  void cancel(const std::shared_ptr<detail::RoutineState>& state);
  void cancelOwnedBy(const Behaviour& owner);
  std::size_t size() const { return routines_.size(); }

 private:
  bool isDue(const detail::RoutineState& state) const;
  void resume(const std::shared_ptr<detail::RoutineState>& state);
  void collect();

  const Time& time_;
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace blz
