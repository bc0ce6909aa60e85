#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace blz {
class Button;
}

namespace game {

// The level-selection screen's buttons: which levels are unlocked ("levels_<scene>_<index>"
// holding 1), the chosen level ("Level_Number", from 1) and the button that goes on to play.
// Each level button's first child is its lock mark, its second the selection mark.
class levelManager : public blz::Behaviour {
 public:
  std::vector<blz::Ref<blz::Button>> levelButton;
  blz::Ref<blz::Button> NextBtn;
  blz::Ref<blz::SceneObject> Interactable;

  void onFirstFrame() override;

  void OnLevelSelection();
  void LevelsUnlocking();
  void levelSetting(int levelNum);

 private:
  void showChild(blz::Button& button, std::size_t child, bool shown);
  void startNextButtonAnimation();
};

}  // namespace game
