#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace blz {
class Button;
class Text;
}  // namespace blz

namespace game {

// The level-selection screen's buttons: which levels are unlocked ("levels_<scene>_<index>"
// holding 1), the chosen level ("Level_Number", from 1) and the button that goes on to play.
// Each level button's first child is its lock mark, its second the selection mark. A tap on a
// locked level's lock shakes the button and says, in `LockedNotice`, which level opens it.
class levelManager : public blz::Behaviour {
 public:
  static constexpr double kNoticeSeconds = 2.0;
  static constexpr double kShakeSeconds = 0.4;

  std::vector<blz::Ref<blz::Button>> levelButton;
  blz::Ref<blz::Button> NextBtn;
  blz::Ref<blz::SceneObject> Interactable;
  blz::Ref<blz::Text> LockedNotice;

  void onFirstFrame() override;

  void OnLevelSelection();
  void LevelsUnlocking();
  void levelSetting(int levelNum);
  void lockedLevelTapped(int levelNum);

 private:
  void showChild(blz::Button& button, std::size_t child, bool shown);
  void startNextButtonAnimation();
  blz::Routine Shake(blz::Ref<blz::Button> button);
  blz::Routine HideNoticeLater();

  blz::RoutineHandle shaking_;
  blz::RoutineHandle noticeTimer_;
};

}  // namespace game
