#pragma once

#include "platform/core/Behaviour.h"

namespace blz {

// Settings for a whole subtree of UI: an alpha that multiplies every graphic below, whether the
// widgets below react to the pointer, and whether the subtree can be hit at all (a group that
// does not block lets the pointer through to what lies under it, UI or world). Nested groups
// multiply their alphas and combine their flags.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksHits = true;
};

}  // namespace blz
