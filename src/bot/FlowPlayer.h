#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace blz {
class Engine;
class SceneObject;
}  // namespace blz

namespace game {

class BotControls;
class DrivingTask;
class RoadNetwork;

// The bot's way to its first level from a fresh install, through the screens a new player
// meets before it: the splash (waited out), the menu's consent and privacy questions, its play
// button, level 1 and next on level selection, then the first-run demo the level's scene starts
// with: its pages, the tap button, the drive into the ring, the camera swipe and the popup's
// next, which restarts the scene into the game. Or, its way to the garage: the questions, then
// the menu's garage button, and it stays there.
class FlowPlayer {
 public:
  enum class Goal { FirstLevel, Garage };
  // `decline`: DECLINE to the privacy and personalised-ads questions instead of yes.
  FlowPlayer(blz::Engine& engine, BotControls& controls, bool decline = false,
             Goal goal = Goal::FirstLevel);
  ~FlowPlayer();

  // One frame while no level is being played.
  void step(double now);

 private:
  bool tapNextButton(double now);
  blz::Button* wantedButton();
  void driveTheDemo();
  void swipeTheView();
  void stopHands();

  blz::Engine& engine_;
  BotControls& controls_;
  bool decline_ = false;
  Goal goal_ = Goal::FirstLevel;
  std::unique_ptr<DrivingTask> demoDrive_;
  blz::Ref<RoadNetwork> roads_;
  blz::Ref<blz::Button> seen_;  // the button to tap next, and since when it has been up
  double seenAt_ = 0;
  double lookedAt_ = -1e9;
  double lastTapAt_ = -1e9;
  bool driving_ = false;
  bool pointerDown_ = false;
  float swipeX_ = 0;
  int swipeDirection_ = 1;
};

}  // namespace game
