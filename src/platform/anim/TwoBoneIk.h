#pragma once

#include "platform/anim/IkGoal.h"

namespace blz {

class SceneObject;

// Turns `upper` and `lower` so that `end` (a descendant of `lower`) reaches the goal's position
// as far as the limb's length allows, bending in the plane the limb is already bent in, and
// then turns `end` towards the goal's rotation, each by its weight.
void solveTwoBoneIk(SceneObject& upper, SceneObject& lower, SceneObject& end,
                    const IkTarget& target);

}  // namespace blz
