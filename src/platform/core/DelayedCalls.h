#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace blz {

class Behaviour;
class Time;

// Calls of named operations at a later time in scaled seconds, once or repeating. A call runs
// even while its object is inactive and is dropped once the object is destroyed.
class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : time_(time) {}

  void add(Behaviour& target, std::string_view operation, double delay, double period = -1);
  void cancel(const Behaviour& target, std::string_view operation);
  void cancelAll(const Behaviour& target);
  bool pending(const Behaviour& target, std::string_view operation) const;
  // Step 8: runs every call that is due, in the order they fall due.
  void runDue();
  std::size_t size() const { return calls_.size(); }

 private:
  struct Call {
    Ref<Behaviour> target;
    std::string operation;
    double dueAt;
    double period;  // below 0: once
    bool cancelled = false;
  };

  const Time& time_;
  std::vector<Call> calls_;
};

}  // namespace blz
