#include "bot/FlowPlayer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "bot/BotControls.h"
#include "bot/DrivingTask.h"
#include "bot/LevelView.h"
#include "bot/RoadNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "tutorial/CameraSwipeLesson.h"
#include "tutorial/DemoDrive.h"

namespace game {
namespace {

// A person takes a moment to see a button before tapping it, and between two taps; the
// screen is looked over this often.
constexpr double kReactionSeconds = 0.5;
constexpr double kTapPauseSeconds = 1;
constexpr double kLookSeconds = 0.25;
// The swipe: a finger dragged across the middle of the screen, this far each frame, turning
// back at the ends.
constexpr float kSwipePixelsPerFrame = 24;
constexpr float kSwipeReach = 300;

// The operations of the buttons on the way, the first on screen wins: the menu's questions
// first (they stand over the menu), the demo's, then the way to level 1.
struct Wanted {
  std::string_view operation;
  int level = 0;              // for the level buttons: which one
  std::string_view target{};  // for a panel switch: the name of its object
};
constexpr std::array<Wanted, 8> kWanted{{{"I_Agree"},
                                         {"PolicyAccept"},
                                         {"NextBtn"},
                                         {"OnDemo"},
                                         {"TapToDrive"},
                                         {"levelsToGamePlay"},
                                         {"levelSetting", 1},
                                         {"MainToLevelsNext"}}};

// The way to the garage: the questions, then the menu's garage button.
constexpr std::array<Wanted, 3> kToGarage{
    {{"I_Agree"}, {"PolicyAccept"}, {"Switch", 0, "ToGarage"}}};

// The questions' other answers, for a player who says no to both.
constexpr std::array<Wanted, 2> kDeclines{{{"Not_Agree"}, {"PolicyDecline"}}};

bool matches(const blz::Button& button, const Wanted& wanted) {
  if (button.clickBinding.operation != wanted.operation) return false;
  if (!wanted.target.empty())
    return button.clickBinding.target &&
           button.clickBinding.target->object().name() == wanted.target;
  if (!wanted.level) return true;
  const int* level = std::get_if<int>(&button.clickBinding.argument);
  return level && *level == wanted.level;
}

}  // namespace

FlowPlayer::FlowPlayer(blz::Engine& engine, BotControls& controls, bool decline, Goal goal)
    : engine_(engine), controls_(controls), decline_(decline), goal_(goal) {}

FlowPlayer::~FlowPlayer() = default;

void FlowPlayer::step(double now) {
  if (auto* lesson = engine_.findComponent<CameraSwipeLesson>();
      lesson && lesson->activeAndEnabled()) {
    swipeTheView();
    return;
  }
  if (pointerDown_) stopHands();
  if (auto* drive = engine_.findComponent<DemoDrive>(); drive && drive->driving()) {
    driveTheDemo();
    return;
  }
  if (driving_) stopHands();
  tapNextButton(now);
}

bool FlowPlayer::tapNextButton(double now) {
  if (now - lastTapAt_ < kTapPauseSeconds || now - lookedAt_ < kLookSeconds) return false;
  lookedAt_ = now;
  blz::Button* button = wantedButton();
  if (!button) {
    seen_ = nullptr;
    return false;
  }
  if (seen_.get() != button) {
    seen_ = button;
    seenAt_ = now;
  }
  if (now - seenAt_ < kReactionSeconds) return false;
  lastTapAt_ = now;
  if (!controls_.tap(button->object())) return false;
  blz::Log::info("autoplay: tapped " + button->clickBinding.operation + " (" +
                 button->object().path() + ")");
  return true;
}

blz::Button* FlowPlayer::wantedButton() {
  const auto buttons = engine_.findComponents<blz::Button>();
  std::vector<Wanted> wantedNow = goal_ == Goal::Garage
                                      ? std::vector<Wanted>(kToGarage.begin(), kToGarage.end())
                                      : std::vector<Wanted>(kWanted.begin(), kWanted.end());
  if (decline_) std::copy(kDeclines.begin(), kDeclines.end(), wantedNow.begin());
  for (const Wanted& wanted : wantedNow)
    for (blz::Button* button : buttons)
      if (button->activeAndEnabled() && button->interactable && matches(*button, wanted) &&
          controls_.reachable(button->object()))
        return button;
  return nullptr;
}

// Down the station's road into the ring ahead.
void FlowPlayer::driveTheDemo() {
  DemoDrive* drive = engine_.findComponent<DemoDrive>();
  if (!drive->Truck) return;
  const TruckState truck = LevelView::stateOf(*drive->Truck);
  if (!driving_) {
    driving_ = true;
    if (!roads_) roads_ = engine_.findComponent<RoadNetwork>();
    demoDrive_ = std::make_unique<DrivingTask>(roads_.get());
    demoDrive_->start(truck, drive->object().position());
    blz::Log::info("autoplay: driving the demo to " + drive->object().path());
  }
  controls_.drive(demoDrive_->step(truck, engine_.time().delta()));
}

void FlowPlayer::swipeTheView() {
  const glm::vec2 middle(engine_.screen().width / 2.0f, engine_.screen().height / 2.0f);
  if (!pointerDown_) {
    pointerDown_ = true;
    swipeX_ = 0;
    controls_.point(middle, true);
    blz::Log::info("autoplay: swiping the view");
    return;
  }
  swipeX_ += swipeDirection_ * kSwipePixelsPerFrame;
  if (swipeX_ > kSwipeReach || swipeX_ < -kSwipeReach) swipeDirection_ = -swipeDirection_;
  controls_.point(middle + glm::vec2(swipeX_, 0), true);
}

void FlowPlayer::stopHands() {
  if (pointerDown_) {
    const glm::vec2 middle(engine_.screen().width / 2.0f, engine_.screen().height / 2.0f);
    controls_.point(middle + glm::vec2(swipeX_, 0), false);
  }
  pointerDown_ = false;
  driving_ = false;
  controls_.releaseAll();
}

}  // namespace game
