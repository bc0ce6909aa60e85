#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimClip.h"
#include "platform/anim/AnimTransition.h"

namespace blz {

// A state of an animation state machine: the clip it plays (at `speed` times its pace) and
// the transitions out of it, tried in order.
struct AnimState {
  std::string name;
  AnimClip clip;
  float speed = 1;
  std::vector<AnimTransition> transitions;
};

}  // namespace blz
