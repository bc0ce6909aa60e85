#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bot/AutoplayResult.h"
#include "bot/BotPhase.h"
#include "bot/DriveCommand.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace blz {
class Engine;
class SceneObject;
}  // namespace blz

namespace game {

class BotControls;
class DrivingTask;
class FlowPlayer;
class LevelView;
class NoviceHands;
class RoadNetwork;

// Plays the level of the "GamePlay" scene the way a person would, through the same input
// (and, for the whole flow, the way there from the splash: FlowPlayer):
// it waits out the countdown, taps the answer button, watches the incident view, taps the
// acknowledge button, drives the truck along the roads to the parking zone, stands in it until
// parked, raises the ladder where the level has ladder buttons, turns the cannon onto the
// nearest burning fire until the incident ends, and goes on to the next task of a multi-task
// level. It logs each change of phase ("autoplay: driving ...") and, once the level is over,
// keeps the result and asks the program to quit.
//
// A system stepped after the engine's other frame updates: what it injects reaches the game
// at the next frame's read-input step, a frame later, as a person's hands would.
class AutoplayBot : public blz::EngineSystem {
 public:
  struct Settings {
    // Simulated seconds after which the bot stops trying (an untimed level it cannot finish).
    double giveUpSeconds = 900;
    // Game seconds to stay on the outcome before asking to quit (a window shows the panel).
    double lingerSeconds = 0;
    bool quitWhenDone = true;
    // From a fresh install: the screens before the first level (menu, level selection, the
    // first-run demo) are played too, instead of starting in the level.
    bool wholeFlow = false;
    // A beginner at the wheel: only what the screen shows (the route line, the arrow, the
    // zone), no map and no idea where the hazards are, a quarter of a second late and an
    // unsteady hand whose sway comes from `seed`.
    bool novice = false;
    // On the whole way: DECLINE to the privacy and personalised-ads questions, not yes.
    bool declineQuestions = false;
    // On the whole way: stop in the garage instead of going on to level 1.
    bool toGarage = false;
    // Answers the call and the briefing, then leaves the truck standing, so a timed level's
    // clock runs out (its failure card).
    bool standStill = false;
    std::uint64_t seed = 1;
  };
  // A person takes a moment to see a panel before tapping it.
  static constexpr double kReactionSeconds = 0.5;
  // A tap that did not take is tried again after this long.
  static constexpr double kRetapSeconds = 1;

  static AutoplayBot& install(blz::Engine& engine, Settings settings);
  AutoplayBot(blz::Engine& engine, Settings settings);
  ~AutoplayBot() override;

  void frameUpdate(blz::Engine& engine) override;

  BotPhase phase() const { return phase_; }
  bool finished() const { return result_.has_value(); }
  // The outcome, once finished().
  const AutoplayResult& result() const { return *result_; }
  // Ends the bot's play now, as failed for `why`, unless the level is already over.
  void stop(const std::string& why);

 private:
  void begin();
  void enter(BotPhase phase);
  std::string startDriving();
  void act();
  void tapWhenReady(blz::SceneObject* button, const char* what);
  void drive();
  std::unique_ptr<DrivingTask> newDrivingTask();
  void steer(const DriveCommand& command);
  void park();
  void spray();
  void aimCannon();
  void raiseLadder();
  void finish(bool completed, std::string why);
  std::string failureReason() const;
  void watchHealth();
  bool closeFullScreenAd();
  double now() const;

  blz::Engine& engine_;
  Settings settings_;
  std::unique_ptr<LevelView> view_;
  std::unique_ptr<BotControls> controls_;
  std::unique_ptr<DrivingTask> driving_;
  std::unique_ptr<FlowPlayer> flow_;
  std::unique_ptr<NoviceHands> hands_;
  blz::Ref<blz::SceneObject> zoneDrivenTo_;
  blz::Ref<RoadNetwork> roads_;

  bool begun_ = false;
  bool levelSeen_ = false;
  bool yielding_ = false;  // held still for someone on foot in the way
  BotPhase phase_ = BotPhase::Waiting;
  double phaseSince_ = 0;
  double lastTapAt_ = -1e9;
  double startedAt_ = 0;
  double ladderTappedAt_ = -1;
  int ladderTaps_ = 0;
  int healthBefore_ = 0;
  AutoplayResult pending_;
  std::optional<AutoplayResult> result_;
  double finishedAt_ = 0;
  bool quitAsked_ = false;
};

}  // namespace game
