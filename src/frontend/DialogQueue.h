#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

// Dialogs that may open together on the first start (the privacy policy, then the question
// about personalised ads) are shown one at a time, in the order listed: a later dialog that is
// open waits, invisible and out of reach, until every one before it has closed. Waiting only
// hides it: each dialog stays open or closed as its own controller set it.
class DialogQueue : public blz::Behaviour {
 public:
  std::vector<blz::Ref<blz::SceneObject>> dialogs;

  void onLateFrame() override;
};

}  // namespace game
