#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// Says on screen that a fire has gone out: shows `Notice` for `showSeconds` each time one
// does, its `Count` text telling how many of the incident's fires still burn.
class FireOutNotice : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> Notice;
  blz::Ref<blz::SceneObject> Count;
  float showSeconds = 2.5f;

  void onFirstFrame() override;

  void FireOut();
  void HideNotice();

 private:
  int firesStillBurning() const;
};

}  // namespace game
