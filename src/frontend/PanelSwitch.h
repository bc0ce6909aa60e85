#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Binding.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

// A menu button's way from one panel to another (main menu to garage or store and back): one
// click hides some objects, shows others, then calls the operation bound as Then (which plays
// its own click) or, with none bound, plays the menu's click.
class PanelSwitch : public blz::Behaviour {
 public:
  std::vector<blz::Ref<blz::SceneObject>> Hide;
  std::vector<blz::Ref<blz::SceneObject>> Show;
  blz::Binding Then;

  void Switch();
};

}  // namespace game
