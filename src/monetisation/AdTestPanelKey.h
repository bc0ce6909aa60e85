#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

// F8 opens and closes the ad test panel of the main menu: a developer's buttons that drive the
// ad network adapter by hand, and the count of rewards it reported.
class AdTestPanelKey : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> Panel;

  void onFrame() override;
  // Bound to the panel's close button.
  void Close();
};

}  // namespace game
