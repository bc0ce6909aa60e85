#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

// A page-by-page demo: the pages of DemoList one after another, the first a second after the
// start, each next one at OnDemo (bound to the pages' controls); the call after the last page
// closes the demo and marks it as seen.
class Demo : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> DemoObj;
  std::vector<blz::Ref<blz::SceneObject>> DemoList;
  int DemoNum = 0;

  void onFirstFrame() override;
  void OnDemo();
};

}  // namespace game
