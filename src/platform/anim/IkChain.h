#pragma once

#include <string>

#include "platform/anim/IkGoal.h"

namespace blz {

// The three joints of a limb that reaches for an IK goal, as paths relative to the animated
// object ("Body/UpperArm_R", ".../Forearm_R", ".../Hand_R"). Characters without a rig leave
// these out: their goals are only recorded.
struct IkChain {
  IkGoal goal = IkGoal::RightHand;
  std::string upper;
  std::string lower;
  std::string end;
};

}  // namespace blz
