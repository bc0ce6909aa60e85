#include "bot/AutoplayBot.h"

#include <cmath>

#include "bot/BotControls.h"
#include "bot/CannonAim.h"
#include "bot/DrivingTask.h"
#include "bot/FlowPlayer.h"
#include "bot/LevelView.h"
#include "bot/NoviceHands.h"
#include "bot/RoadNetwork.h"
#include "bot/SeenWay.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/Wallet.h"
#include "gameplay/gameManager.h"
#include "missions/CheckTriggers.h"
#include "missions/TrashBin.h"
#include "missions/TruckHold.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {
namespace {

// The ladder's raise button is pressed twice (lift, then extend), this long apart.
constexpr double kLadderPressSeconds = 1.5;
constexpr int kLadderPresses = 2;
// Without a gameplay controller after this long, the scene is not a level.
constexpr double kNoLevelSeconds = 5;

// A beginner keeps to town speeds and expects less of the brakes.
DriveController::Settings beginnersPace() {
  DriveController::Settings pace;
  pace.cruiseSpeed = 11;
  pace.turnSpeed = 4.5f;
  pace.braking = 3;
  return pace;
}

void say(const std::string& text) {
  blz::Log::info("autoplay: " + text);
}

std::string metres(float value) {
  return std::to_string(static_cast<int>(std::lround(value))) + " m";
}

// Rounds to whole tenths before splitting, so the carry comes out right: 2.96 becomes 30 tenths
// and prints as 3.0. Meant for values of zero or more, as the remainder of a negative one has its
// own minus sign.
std::string tenths(float value) {
  const long t = std::lround(value * 10);
  return std::to_string(t / 10) + "." + std::to_string(t % 10);
}

std::string where(const glm::vec3& p) {
  std::string out = "(";  // in steps: GCC 12 misreads "(" + std::to_string(...) as an overlap
  out += std::to_string(std::lround(p.x));
  out += ", ";
  out += std::to_string(std::lround(p.z));
  out += ')';
  return out;
}

}  // namespace

AutoplayBot& AutoplayBot::install(blz::Engine& engine, Settings settings) {
  return engine.addSystem(std::make_unique<AutoplayBot>(engine, settings));
}

AutoplayBot::AutoplayBot(blz::Engine& engine, Settings settings)
    : engine_(engine), settings_(settings) {}

// Defined here because the unique_ptr members need the complete types to delete them, and the
// header just forward-declares those.
AutoplayBot::~AutoplayBot() = default;

double AutoplayBot::now() const {
  return engine_.time().gameClock();
}

// The first frame: the controls, and what the level starts from.
void AutoplayBot::begin() {
  begun_ = true;
  view_ = std::make_unique<LevelView>(engine_);
  controls_ = std::make_unique<BotControls>(engine_);
  if (settings_.wholeFlow)
    flow_ = std::make_unique<FlowPlayer>(
        engine_, *controls_, settings_.declineQuestions,
        settings_.toGarage ? FlowPlayer::Goal::Garage : FlowPlayer::Goal::FirstLevel);
  if (settings_.novice) hands_ = std::make_unique<NoviceHands>(settings_.seed);
  startedAt_ = now();
  if (auto* prefs = engine_.findService<blz::PreferenceStore>()) {
    pending_.cashBefore = game::Wallet(*prefs).cash();
    pending_.level = game::LevelProgress(*prefs).storedNumber();
  }
  say(settings_.novice ? "started as a beginner" : "started");
}

// A full-screen ad holds the game; the bot closes it as a player does, once its close works.
bool AutoplayBot::closeFullScreenAd() {
  // Returning true uses up the frame: frameUpdate then skips phases, input and timeouts. That also
  // holds while the ad is still counting down and nothing can be tapped.
  auto* ads = engine_.findService<blz::AdNetwork>();
  if (!ads || !ads->fullScreenShowing()) return false;
  if (ads->overlay().secondsLeft() > 0) return true;
  blz::SceneObject* close = engine_.find("Ads/FullScreen/Close");
  if (close && controls_->tap(*close)) say("closed an ad");
  return true;
}

void AutoplayBot::frameUpdate(blz::Engine&) {
  if (!begun_) begin();
  if (closeFullScreenAd()) return;
  if (result_) {
    if (settings_.quitWhenDone && !quitAsked_ && now() - finishedAt_ >= settings_.lingerSeconds) {
      quitAsked_ = true;
      engine_.requestQuit();
    }
    return;
  }
  gameManager* manager = view_->game();
  if (!manager && flow_) {
    flow_->step(now());
    if (now() - startedAt_ > settings_.giveUpSeconds) finish(false, "bot gave up before the level");
    return;
  }
  if (!manager) {
    if (now() - startedAt_ > kNoLevelSeconds) finish(false, "no level in the scene");
    return;
  }
  if (flow_) {
    flow_.reset();  // its hands are let go: the level starts from nothing held
    controls_->releaseAll();
  }
  if (!levelSeen_) {
    levelSeen_ = true;
    pending_.level = game::LevelProgress::numberOf(manager->LevelNumber);
    const LevelsData* level = manager->levelEntry();
    pending_.timed = level && level->IfLevelConsistTime;
  }
  BotPhase seen = view_->phase();
  if (seen == BotPhase::Driving)
    if (TrashBin* zone = view_->openZone(); zone && view_->parkingBarShown(*zone))
      seen = BotPhase::Parking;
  if (seen != phase_) enter(seen);
  if (phase_ == BotPhase::Finished) {
    finish(manager->gameStatus == GameStatus::LevelComplete, failureReason());
    return;
  }
  if (now() - startedAt_ > settings_.giveUpSeconds) {
    finish(false, "bot gave up while " + std::string(phaseName(phase_)));
    return;
  }
  watchHealth();
  act();
}

void AutoplayBot::enter(BotPhase phase) {
  const BotPhase previous = phase_;
  phase_ = phase;
  phaseSince_ = now();
  if (previous == BotPhase::Driving || previous == BotPhase::Parking ||
      previous == BotPhase::Spraying) {
    controls_->releaseAll();
    if (hands_) hands_->clear();
  }
  std::string detail;
  if (phase == BotPhase::Driving)
    detail = settings_.standStill ? ": standing still" : startDriving();
  if (phase == BotPhase::Parking && driving_)
    detail = ", at most " + tenths(driving_->worstOffRoute()) + " m off the way";
  if (phase == BotPhase::Spraying) {
    ladderTaps_ = 0;
    ladderTappedAt_ = now();
  }
  say(std::string(phaseName(phase)) + detail);
}

// Plans the way to the open zone: a new drive for a new zone (keeping off the level's fail
// zones), the same drive planned again when the truck rolled out of the zone it was parking in.
std::string AutoplayBot::startDriving() {
  TrashBin& zone = *view_->openZone();
  const TruckState truck = view_->truckState();
  if (!driving_ || zoneDrivenTo_.get() != &zone.object()) {
    driving_ = newDrivingTask();
    zoneDrivenTo_ = &zone.object();
  }
  driving_->start(truck, LevelView::zoneCentre(zone));
  return " to " + zone.object().path() + ", " +
         metres(driving_->route().remaining(truck.position)) + " by road";
}

// The bot plans over the roads and keeps off the fail zones; a beginner follows the route
// line on the screen and knows nothing of what lies ahead.
std::unique_ptr<DrivingTask> AutoplayBot::newDrivingTask() {
  if (settings_.novice)
    return std::make_unique<DrivingTask>(
        [this](const TruckState& truck, const glm::vec3& destination) {
          return SeenWay::from(truck, view_->routeLine(destination), destination);
        },
        beginnersPace());
  if (!roads_) roads_ = engine_.findComponent<RoadNetwork>();
  auto task = std::make_unique<DrivingTask>(roads_.get());
  for (const LevelView::Area& hole : view_->failZones()) task->avoid(hole.centre, hole.radius);
  return task;
}

// A beginner drives on the keyboard, as most players at a computer do.
void AutoplayBot::steer(const DriveCommand& command) {
  if (hands_)
    controls_->driveWithKeys(hands_->apply(command, now()));
  else
    controls_->drive(command);
}

void AutoplayBot::act() {
  switch (phase_) {
    case BotPhase::Call:
      tapWhenReady(view_->answerButton(), "answer");
      break;
    case BotPhase::Briefing:
      tapWhenReady(view_->acknowledgeButton(), "acknowledge");
      break;
    case BotPhase::Driving:
      if (!settings_.standStill) drive();
      break;
    case BotPhase::Parking:
      park();
      break;
    case BotPhase::Spraying:
      spray();
      break;
    default:
      break;
  }
}

// Waits both for the reaction time since the phase began and for the retry time since the last
// attempt. The attempt is stamped before its outcome is known, so a missing or covered button is
// logged about once a second, not every frame.
void AutoplayBot::tapWhenReady(blz::SceneObject* button, const char* what) {
  if (now() - phaseSince_ < kReactionSeconds || now() - lastTapAt_ < kRetapSeconds) return;
  lastTapAt_ = now();
  if (!button) {
    say(std::string("no ") + what + " button to tap");
    return;
  }
  if (controls_->tap(*button))
    say(std::string("tapped ") + what + " (" + button->path() + ")");
  else
    say(std::string("cannot tap ") + what + ": " + controls_->refusal());
}

void AutoplayBot::drive() {
  const TruckState truck = view_->truckState();
  if (view_->personAhead(truck)) {
    if (!yielding_) say("waiting for someone on foot at " + where(truck.position));
    yielding_ = true;
    steer(DriveController().hold(truck));
    return;
  }
  yielding_ = false;
  steer(driving_->step(truck, engine_.time().delta()));
  if (!driving_->wantsReset() || now() - lastTapAt_ < kRetapSeconds) return;
  if (blz::SceneObject* reset = view_->resetButton()) {
    lastTapAt_ = now();
    controls_->drive({});
    if (hands_) {
      hands_->clear();
      controls_->driveWithKeys({});
    }
    if (controls_->tap(*reset)) {
      say("stuck: tapped reset");
      driving_->afterReset(truck);
    }
  }
}

// In the zone: stand still until the bar is full and the truck is parked.
void AutoplayBot::park() {
  steer(DriveController().hold(view_->truckState()));
}

void AutoplayBot::spray() {
  controls_->drive({});
  raiseLadder();
  aimCannon();
}

void AutoplayBot::raiseLadder() {
  // A refused tap restarts the timer but does not use up a press. A missing button leaves the
  // timer alone and is looked for again next frame.
  if (ladderTaps_ >= kLadderPresses || now() - ladderTappedAt_ < kLadderPressSeconds) return;
  blz::SceneObject* raise = view_->ladderRaiseButton();
  if (!raise) return;
  ladderTappedAt_ = now();
  if (controls_->tap(*raise)) {
    ++ladderTaps_;
    say("tapped ladder raise");
  }
}

void AutoplayBot::aimCannon() {
  blz::SceneObject* cannon = view_->cannon();
  const auto fire = cannon ? view_->nearestFire(cannon->position()) : std::nullopt;
  // With no cannon or no fire the control goes to 0, which centres the stick instead of leaving
  // the last turn held.
  const float control =
      fire
          ? CannonAim::control(CannonAim::yawToTarget(cannon->position(), cannon->forward(), *fire))
          : 0.0f;
  controls_->turnCannon(control);
}

void AutoplayBot::watchHealth() {
  CheckTriggers* hearts = CheckTriggers::instance.get().get();
  if (!hearts) return;
  // healthBefore_ starts at 0, so the first reading is just stored. After that a drop from 3 to 2
  // logs 2 hearts left.
  if (healthBefore_ > 0 && hearts->HealthCounter < healthBefore_)
    say("crashed at " + where(view_->truckState().position) + ": " +
        std::to_string(hearts->HealthCounter) + " hearts left");
  healthBefore_ = hearts->HealthCounter;
}

// The game shows why in its failure panel; the bot tells the same from what it saw.
std::string AutoplayBot::failureReason() const {
  gameManager* manager = view_->game();
  if (!manager) return "no level";
  if (manager->IsTimeOver) return "time over";
  // A fail zone locks the truck where it stands; a third crash leaves it free.
  if (blz::SceneObject* truck = view_->truck())
    if (auto* body = truck->component<blz::RigidBody>();
        body && body->drag >= truckhold::kLockedDrag && !view_->parkedZone())
      return "fail zone";
  // watchHealth does not run on the frame that finds the level over, so this can still be the
  // count before the final crash. That is why 1 counts as hearts lost, not just 0.
  return healthBefore_ <= 1 ? "hearts lost" : "crashed";
}

void AutoplayBot::stop(const std::string& why) {
  if (result_) return;
  // finish uses controls_ and view_, which begin creates, so a stop before the first frame has to
  // begin first.
  if (!begun_) begin();
  finish(false, why);
}

void AutoplayBot::finish(bool completed, std::string why) {
  controls_->releaseAll();
  pending_.completed = completed;
  pending_.why = completed ? "" : std::move(why);
  if (gameManager* manager = view_->game()) pending_.secondsLeft = manager->gameTime;
  // The last heart goes with the crash that fails the level, though the counter stays at 1.
  const bool heartsGone =
      !completed && (pending_.why == "hearts lost" || pending_.why == "fail zone");
  if (CheckTriggers* hearts = CheckTriggers::instance.get().get())
    pending_.heartsLeft = heartsGone ? 0 : hearts->HealthCounter;
  if (auto* prefs = engine_.findService<blz::PreferenceStore>())
    pending_.cashAfter = game::Wallet(*prefs).cash();
  else
    pending_.cashAfter = pending_.cashBefore;
  pending_.simulatedSeconds = now();
  result_ = pending_;
  finishedAt_ = now();
  say(result_->line());
}

}  // namespace game
