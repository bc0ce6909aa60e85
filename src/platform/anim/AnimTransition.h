#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimCondition.h"

namespace blz {

// A way out of a state into state `to`, taken when all its conditions hold and, with an exit
// time, once the state has played that far (normalized: 1 is the end of its clip). A
// transition needs a condition or an exit time. Over `duration` seconds the pose blends from
// where it was into the new state.
struct AnimTransition {
  std::string to;
  std::vector<AnimCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
};

}  // namespace blz
