#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimCondition.h"

namespace blz {

// A way out of a state into state `to`, taken when all its conditions hold and, when it
// `waitsToLeave`, once the state has played `leaveAt` lengths of its clip (1: to its end). A
// transition needs a condition or a wait. Over `duration` seconds the pose blends from
// where it was into the new state.
struct AnimTransition {
  std::string to;
  std::vector<AnimCondition> conditions;
  bool waitsToLeave = false;
  float leaveAt = 1;
  float duration = 0;
};

}  // namespace blz
