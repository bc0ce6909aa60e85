// Levels of the real "GamePlay" scene played from the countdown to their outcome through the
// scene's own buttons, headless, on a run set up like the program's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamePlayFlow.h"
#include "camera/CameraIndexChange.h"
#include "common/PreferenceKeys.h"
#include "missions/CheckTriggers.h"
#include "missions/TaskComplete.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

using game::GameStatus;

namespace {

using Events = std::vector<std::string>;

class GamePlayScenario : public GamePlayFlow {
 protected:
  std::string text(const std::string& path) { return run.component<blz::Text>(path).text(); }
  // The title is a picture, so the reason for a failure is told by the name of its sprite, not by
  // a text.
  std::string failureTitle() {
    return run.component<blz::Image>("ActualGame/Dialogs/LevelFailed/Card/Title").sprite.name;
  }

  // The level's driving views (chase camera first) whose objects are active, by name.
  std::string activeViews() {
    std::string out;
    for (auto& camera : run.component<game::CameraIndexChange>(level() + "/Views").cameras)
      if (camera->object().activeInScene())
        out += (out.empty() ? "" : " ") + camera->object().name();
    return out;
  }

  // Lets the truck roll at `speed` m/s from `metres` before `target`, straight at it.
  void crashInto(const std::string& target, float metres = 9, float speed = 10) {
    const glm::vec3 at = run.object(target).position();
    // The run-up lies along the x axis, on the target's low side: with a target at x = 50 the
    // truck starts at x = 41 and, at 10 m/s, covers the 9 m in about 0.9 s, well inside the 2 s
    // the callers wait.
    const glm::vec3 start = at - glm::vec3(metres, 0, 0);
    truck().setPose({start.x, 0.4f, start.z}, blz::quatFromEuler({0, -90, 0}));  // facing +x
    auto& body = *truck().component<blz::RigidBody>();
    // Spin left over from an earlier crash would turn the truck off its straight line, so it is
    // cleared before the new speed is set.
    body.setAngularVelocity(glm::vec3(0));
    body.setVelocity({speed, 0, 0});
  }

  // Reloads of the scene by next or retry: the loading routine's 2 s and 5 s, then the load.
  void finishLoading() {
    // The manager of the scene being left, remembered so that its successor can be told apart by
    // address. This has to be called before the reload happens, or the new manager would be taken
    // for the old one.
    const game::gameManager* before = &gm();
    // The instance is tested first because there may be none while the scenes change. The 8 s
    // leave one second over the routine's 2 + 5. A failed ASSERT leaves only this helper, not the
    // test that called it.
    ASSERT_TRUE(run.until([&] { return game::gameManager::instance && &gm() != before; }, 8))
        << "the scene was not loaded again";
    run.frames(1);
  }
};

TEST_F(GamePlayScenario, LevelOneFromItsCountdownToTheNextLevel) {
  start(1);
  EXPECT_EQ(gm().LevelNumber, 0);
  EXPECT_EQ(gm().Player.get(), &run.object("ActualGame/Yellow_Truck"));
  EXPECT_TRUE(run.active("ActualGame/Yellow_Truck"));
  EXPECT_FALSE(run.active("ActualGame/Green_Truck"));
  EXPECT_LT(
      glm::distance(truck().position(), run.object("ActualGame/SpawnPoints/Spawn1").position()),
      0.5f);
  EXPECT_EQ(run.events(),
            (Events{"GamePlay/Banner/Hide Banner", "GamePlay/GamePlayStartWithLevel/Level = 1"}));

  // The level's content starts a frame later and holds the level for the countdown.
  run.frames(1);
  EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
  EXPECT_FALSE(run.active("ActualGame/HUD"));
  EXPECT_EQ(text(ui("Countdown/Text")), "After 9 Seconds Mission Will Assign ");

  ASSERT_TRUE(run.until([&] { return run.onScreen(ui("CallingPanel/Card/AnswerButton")); }, 11));
  EXPECT_FALSE(run.active(ui("Countdown")));
  tap(ui("CallingPanel/Card/AnswerButton"));
  EXPECT_FALSE(run.onScreen(ui("CallingPanel")));
  EXPECT_TRUE(run.active(level() + "/IncidentCamera"));
  EXPECT_FALSE(run.active("ActualGame/DriveCamera"));
  EXPECT_TRUE(run.active(level() + "/Incident"));
  acknowledge();
  EXPECT_TRUE(run.active("ActualGame/DriveCamera"));
  EXPECT_TRUE(run.active("ActualGame/HUD"));
  EXPECT_TRUE(run.active(level() + "/Zone"));
  run.frames(1);
  EXPECT_TRUE(run.active("ActualGame/HUD/Clock/Background"));
  EXPECT_EQ(text("ActualGame/HUD/Clock/Background/TimeBox/Time").substr(0, 4), "01:5");

  park();
  EXPECT_GE(truck().component<blz::RigidBody>()->drag, 100.0f);
  EXPECT_FALSE(truck().component<blz::VehicleController>()->engineOn);
  EXPECT_TRUE(run.active("ActualGame/Aiming/AimPad"));
  EXPECT_FALSE(run.active(ui("LadderUp"))) << "level index 0 has no ladder";
  sprayTheFires();

  ASSERT_TRUE(run.until([&] { return gm().gameStatus == GameStatus::LevelComplete; }, 3));
  const std::string card = "ActualGame/Dialogs/LevelComplete/Card/";
  EXPECT_FALSE(run.active(card + "Cash")) << "the takings wait for the card to slide in";
  EXPECT_EQ(run.events(),
            (Events{"GamePlay/Banner/Hide Banner", "GamePlay/GamePlayStartWithLevel/Level = 1",
                    "GamePlay/LevelCompleted/=1"}));
  EXPECT_EQ(run.pref("Cash"), 100);
  EXPECT_EQ(run.pref("Level_Number"), 1) << "raised only after half a second";
  EXPECT_NE(run.pref("levels_0_1"), 1);

  run.seconds(0.6);
  EXPECT_EQ(run.pref(game::keys::unlockKey(0, 1)), 1);
  EXPECT_EQ(run.pref(game::keys::kLevelNumber), 2);
  ASSERT_TRUE(run.onScreen("ActualGame/Dialogs/LevelComplete/Card/Next"));
  EXPECT_EQ(text("ActualGame/Dialogs/LevelComplete/Card/Cash/Amount"), "100");
  ASSERT_TRUE(run.until([&] { return run.onScreen(card + "Cash"); }, 1));
  EXPECT_TRUE(run.onScreen(card + "Reward")) << "the cash and the reward line come up together";
  EXPECT_FALSE(run.active("ActualGame/Dialogs/RateUs/Popup"))
      << "the popup waits for the third completion";

  tap("ActualGame/Dialogs/LevelComplete/Card/Next");
  EXPECT_TRUE(run.active("ActualGame/Loading/Panel"));
  finishLoading();
  EXPECT_EQ(gm().LevelNumber, 1);
  EXPECT_EQ(run.events().back(), "GamePlay/GamePlayStartWithLevel/Level = 2");
  EXPECT_EQ(run.pref(game::keys::kCash), 100);
}

TEST_F(GamePlayScenario, TheClockRunsOutAndRetryReplaysTheLevel) {
  start(1);
  answerTheCall();
  // The clock starts just under two minutes, so 121 s are enough for it to run down with nobody
  // driving.
  ASSERT_TRUE(run.until([&] { return gm().gameStatus == GameStatus::GameOver; }, 121));
  EXPECT_EQ(text("ActualGame/HUD/Clock/Background/TimeBox/Time"), "0:0:0");
  const Events events = run.events();
  // Stepping back two from the end below is valid only with at least two events, so this has to
  // stop the test, not just report.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(Events(events.end() - 2, events.end()),
            (Events{"GamePlay/LevelFailed/=1", "GamePlay/TimeOver/None"}));
  // The status turns to GameOver a frame before the dialog opens; this check must stay ahead of
  // the next frame.
  EXPECT_FALSE(run.active("ActualGame/Dialogs/LevelFailed"));

  run.frames(1);
  ASSERT_TRUE(run.onScreen("ActualGame/Dialogs/LevelFailed/Card/Retry"));
  EXPECT_EQ(failureTitle(), "gameplay/title_time_over");
  tap("ActualGame/Dialogs/LevelFailed/Card/Retry");
  // A retry keeps the stored level where it was, so the reload below comes back to index 0.
  EXPECT_EQ(run.pref(game::keys::kLevelNumber), 1);
  EXPECT_EQ(run.events().back(), "GamePlay/LevelRestarted/=1");
  finishLoading();
  EXPECT_EQ(gm().LevelNumber, 0);
  EXPECT_EQ(run.pref(game::keys::kCash), 0);
}

// Parked cars are scenery: bumping one costs nothing. Barriers are hazards: each crash costs a
// heart, says so on the HUD, and the third fails the level with the reason on the card.
TEST_F(GamePlayScenario, ThreeCrashesIntoABarrierFailTheLevelWhileAParkedCarCostsNothing) {
  start(2);
  answerTheCall();
  auto& health = *game::CheckTriggers::instance.get();
  EXPECT_EQ(&health.object(), &truck());
  crashInto(level() + "/Hazards/Hazard2");
  run.seconds(2);
  EXPECT_EQ(health.HealthCounter, 3) << "a parked car";

  const std::string car = level() + "/Hazards/Hazard3";
  ASSERT_EQ(run.object(car).tag(), "LevelFail");
  crashInto(car);
  ASSERT_TRUE(run.until([&] { return health.HealthCounter == 2; }, 2));
  EXPECT_TRUE(run.active("ActualGame/CrashFeedback/Notice"));
  EXPECT_EQ(run.component<blz::Text>("ActualGame/CrashFeedback/Notice").text(),
            "Hit the barrier  −1 ♥");
  // Every heart lost is felt: a red flash that fades, a thud, a rumble ("Vibration" is on).
  EXPECT_TRUE(run.active("ActualGame/CrashFeedback/Flash"));
  EXPECT_TRUE(run.component<blz::SoundSource>("ActualGame/CrashFeedback").isPlaying());
  EXPECT_TRUE(run.logged("Vibrate (no gamepad to rumble)"));
  run.seconds(0.7);
  EXPECT_FALSE(run.active("ActualGame/CrashFeedback/Flash"));
  EXPECT_FALSE(run.active("ActualGame/HUD/Hearts/Heart3"));
  EXPECT_TRUE(run.active("ActualGame/HUD/Hearts/Heart2"));
  run.seconds(3.2);
  crashInto(car);
  ASSERT_TRUE(run.until([&] { return health.HealthCounter == 1; }, 2));
  EXPECT_FALSE(run.active("ActualGame/HUD/Hearts/Heart2"));
  EXPECT_TRUE(run.active("ActualGame/HUD/Hearts/LastHeart"));
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);

  run.seconds(3.2);
  crashInto(car);
  ASSERT_TRUE(run.until([&] { return gm().gameStatus == GameStatus::GameOver; }, 2));
  EXPECT_FALSE(run.active("ActualGame/HUD/Hearts/LastHeart"));
  EXPECT_EQ(run.events().back(), "GamePlay/LevelFailed/=2");
  run.frames(2);
  EXPECT_TRUE(run.onScreen("ActualGame/Dialogs/LevelFailed/Card/Retry"));
  EXPECT_EQ(failureTitle(), "gameplay/title_level_failed") << "a crash keeps the scene's own title";
  EXPECT_EQ(run.component<blz::Text>("ActualGame/Dialogs/LevelFailed/Card/Hint").text(),
            "Out of hearts: the last one went on the barrier.");
  EXPECT_EQ(run.pref(game::keys::kLevelNumber), 2);
}

// The truck rammed into a parked car, head on and at angles, then held against it on the
// throttle: the two never overlap, and the truck never climbs onto the car.
TEST_F(GamePlayScenario, ARammedParkedCarNeverEndsUpInsideOrUnderTheTruck) {
  start(2);
  answerTheCall();
  blz::SceneObject& car = run.object(level() + "/Hazards/Hazard2");
  auto& body = *truck().component<blz::RigidBody>();
  auto& vehicle = *blz::VehicleController::of(truck());
  // Whether a point of one footprint lies inside the other's (x, z half sizes), shrunk by a
  // few centimetres of contact.
  const auto inside = [](const blz::SceneObject& box, glm::vec2 half, glm::vec3 point) {
    const glm::vec3 local = box.toLocalPoint(point);
    return std::abs(local.x) < half.x - 0.1f && std::abs(local.z) < half.y - 0.1f;
  };
  const auto overlapping = [&] {
    const glm::vec2 truckHalf(1.25f, 3.8f), carHalf(0.95f, 2.2f);
    for (float u : {-1.0f, 0.0f, 1.0f})
      for (float v : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        const glm::vec3 onCar = car.toWorldPoint(glm::vec3(u * carHalf.x, 0, v * carHalf.y));
        const glm::vec3 onTruck =
            truck().toWorldPoint(glm::vec3(u * truckHalf.x, 0, v * truckHalf.y));
        if (inside(truck(), truckHalf, onCar) || inside(car, carHalf, onTruck)) return true;
      }
    return false;
  };
  struct Ram {
    float yaw;  // -90 faces +x, along the car
    float speed;
    float aside;  // metres to the truck's right of the car's middle
    float steer;
  };
  for (const Ram& ram : {Ram{-90, 15, 0, 0}, Ram{-60, 15, 0, 0}, Ram{-120, 15, 0, 0},
                         Ram{-90, 25, 0, 0}, Ram{-90, 12, 1.8f, 0}, Ram{-90, 12, -1.8f, 0},
                         Ram{-75, 8, 1, 1}, Ram{-105, 8, -1, -1}, Ram{0, 12, 0, 0}}) {
    const float yaw = ram.yaw;
    const glm::vec3 at = car.position();
    const glm::vec3 towards(-std::sin(glm::radians(yaw)), 0, -std::cos(glm::radians(yaw)));
    const glm::vec3 right(-towards.z, 0, towards.x);
    const glm::vec3 from = at - towards * 12.0f - right * ram.aside;
    truck().setPose({from.x, 0.4f, from.z}, blz::quatFromEuler({0, yaw, 0}));
    body.setAngularVelocity(glm::vec3(0));
    body.setVelocity(towards * ram.speed);
    vehicle.setBotInput({1, 0, ram.steer, false});
    for (int frame = 0; frame < 60 * 4; ++frame) {
      run.frames(1);
      ASSERT_FALSE(overlapping()) << "yaw " << yaw << ", frame " << frame;
      if (frame > 20) {  // it starts a little above the road
        ASSERT_LT(truck().position().y, 0.35f) << "climbed onto the car, yaw " << yaw;
      }
    }
    vehicle.clearBotInput();
  }
}

// GO! takes a tap in the briefing's first frame; the glow round it comes a second later.
TEST_F(GamePlayScenario, TheBriefingsGoTakesATapAtOnce) {
  start(1);
  ASSERT_TRUE(run.until([&] { return run.onScreen(ui("CallingPanel/Card/AnswerButton")); }, 11));
  tap(ui("CallingPanel/Card/AnswerButton"));
  ASSERT_TRUE(run.until([&] { return run.active(ui("Briefing")); }, 14));
  EXPECT_FALSE(run.active(ui("Briefing/Card/GoGlow")));
  tap(ui("Briefing/Card/GoButton"));
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
}

// Out of level 2's last turn a beginner comes up the far lane: the car park's zone reaches over
// the middle line for him, and the truck, stopped there, parks.
TEST_F(GamePlayScenario, LevelTwosZoneTakesATruckStoppedInTheFarLane) {
  start(2);
  answerTheCall();
  const blz::SceneObject& pose = *game::TrashBin::instance->Particles;
  const glm::vec3 farLane = pose.position() + glm::vec3(-5, 0.3f, 0);  // west of the middle line
  truck().setPose(farLane, pose.localRotation());
  truck().component<blz::RigidBody>()->setVelocity(glm::vec3(0));
  EXPECT_TRUE(run.until([&] { return game::TrashBin::instance->InsideCheck; }, 4))
      << "the parking bar never filled for a truck at x " << farLane.x;
}

// A truck that comes up to a turn board too fast to take the turn is told to slow down; one
// at a town junction's pace is not.
TEST_F(GamePlayScenario, ATruckTooFastForTheTurnAheadIsToldToSlowDown) {
  for (const float kmh : {40.0f, 12.0f}) {
    SCOPED_TRACE(std::to_string(kmh) + " km/h");
    start(1);
    answerTheCall();
    const glm::vec3 board = run.object(level() + "/TurnAlerts/Turn1").position();
    // Up the right lane towards the board at the junction's corner, heading north.
    truck().setPose(board + glm::vec3(-4.5f, 0.4f, 20), glm::quat(1, 0, 0, 0));
    truck().component<blz::RigidBody>()->setVelocity({0, 0, -kmh / 3.6f});
    run.seconds(0.3);
    EXPECT_EQ(run.active("ActualGame/HUD/SlowForTurn"), kmh > 22) << "told to slow down";
  }
}

// The rewarded video's hearts take the last-heart warning away with them.
TEST_F(GamePlayScenario, HeartsRefilledOnTheLastHeartClearTheWarning) {
  start(2);
  answerTheCall();
  const std::string car = level() + "/Hazards/Hazard3";  // a barrier
  auto& health = *game::CheckTriggers::instance.get();
  crashInto(car);
  ASSERT_TRUE(run.until([&] { return health.HealthCounter == 2; }, 2));
  run.seconds(3.2);
  crashInto(car);
  ASSERT_TRUE(run.until([&] { return health.HealthCounter == 1; }, 2));
  ASSERT_TRUE(run.active("ActualGame/HUD/Hearts/LastHeart"));

  gm().RewardSuccessfull();  // as the ad network reports the earned reward
  run.frames(1);
  EXPECT_EQ(health.HealthCounter, 3);
  EXPECT_FALSE(run.active("ActualGame/HUD/Hearts/LastHeart"));
  for (const char* heart : {"Heart1", "Heart2", "Heart3"})
    EXPECT_TRUE(run.active(std::string("ActualGame/HUD/Hearts/") + heart)) << heart;
}

// Level 4 drives the green truck: the controller's cannon and water sound are its own, so the
// completion stops them; and with three fires burning, putting out one does not end the incident.
TEST_F(GamePlayScenario, GreenTruckLevelNeedsEveryFireOutAndStopsItsOwnCannon) {
  start(4);
  ASSERT_EQ(&truck(), &run.object("ActualGame/Green_Truck"));
  // Addresses are compared, so a manager still holding the other truck's cannon would fail here
  // even though both have the same parts.
  EXPECT_EQ(gm().CannonGun.get(), &run.object("ActualGame/Green_Truck/Cannon"));
  EXPECT_EQ(gm().WaterSound.get(),
            &run.object("ActualGame/Green_Truck/Cannon/WaterJet/WaterSound"));
  EXPECT_EQ(gm().ArrowIndicator.get(), &run.object("ActualGame/Green_Truck/Arrow"));
  answerTheCall();
  park();

  std::vector<game::DamageManager*> fires = burningFires();
  ASSERT_EQ(fires.size(), 3u);
  // The raw pointers in the list would dangle once a fire is destroyed. A Ref turns false instead,
  // which is what the checks after the wait rely on.
  const blz::Ref<game::DamageManager> first(fires[0]), second(fires[1]);
  aimAt(first->object().position() + glm::vec3(0, 1, 0));
  ASSERT_TRUE(run.until([&] { return first->HP <= 0; }, 20));
  run.seconds(8);  // the water goes on hitting the building where the first fire was
  EXPECT_FALSE(first) << "the fire that was put out is gone";
  EXPECT_TRUE(second) << "the other fires still burn";
  // With one of three fires out the incident must still be open, even after eight more seconds of
  // water.
  EXPECT_FALSE(game::LevelComplete::instance->CompletionStarted);

  sprayTheFires();
  ASSERT_TRUE(run.until([&] { return gm().gameStatus == GameStatus::LevelComplete; }, 3));
  EXPECT_FALSE(
      run.object("ActualGame/Green_Truck/Cannon").component<blz::TouchRotation>()->enabled());
  EXPECT_FALSE(run.active("ActualGame/Green_Truck/Cannon/WaterJet/WaterSound"));
}

// The pause button and the pause card's resume report themselves beside doing their job.
TEST_F(GamePlayScenario, ThePauseButtonAndResumeAreReported) {
  start(1);
  answerTheCall();
  tap("ActualGame/HUD/PauseButton");
  EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
  EXPECT_EQ(run.events().back(), "GamePlay/PauseClicked/0");
  tap("ActualGame/Dialogs/Pause/Card/Resume");
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
  EXPECT_EQ(run.events().back(), "GamePlay/ResumedFromPause/0");
}

// A tap of Escape shorter than a frame pauses the level; the next closes the pause panel through
// its resume button; P pauses and resumes, the window losing the focus pauses too, and Escape
// closes the settings panel opened over the level.
TEST_F(GamePlayScenario, EscapePAndLosingTheFocusPauseTheLevelAndEscapeClosesTheTopmostDialog) {
  start(1);
  answerTheCall();
  const auto tapKey = [&](SDL_Scancode key) {
    run.holdKey(key);
    run.releaseKey(key);
    run.frames(1);
  };
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
  EXPECT_TRUE(run.onScreen("ActualGame/Dialogs/Pause/Card/Resume"));
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);
  EXPECT_FALSE(run.active("ActualGame/Dialogs/Pause"));
  run.frames(1);
  tapKey(SDL_SCANCODE_P);
  EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
  tapKey(SDL_SCANCODE_P);
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying) << "P toggles the pause";
  EXPECT_FALSE(run.active("ActualGame/Dialogs/Pause"));
  tapKey(SDL_SCANCODE_P);
  EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);

  // The window losing the focus pauses the level and its music.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  run.engine.service<blz::Input>().injectEvent(focus);
  run.frames(1);
  EXPECT_EQ(gm().gameStatus, GameStatus::Pause);
  EXPECT_EQ(gm().BgmSFX->volume, 0.0f);
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying);

  gm().Setting();
  run.frames(1);
  ASSERT_TRUE(run.active("ActualGame/Dialogs/Settings"));
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(run.active("ActualGame/Dialogs/Settings"));
  EXPECT_EQ(gm().gameStatus, GameStatus::GamePlaying) << "closing the dialog is all the key did";
}

TEST_F(GamePlayScenario, LevelNineChainsThreeTasks) {
  start(9);
  ASSERT_EQ(gm().LevelNumber, 8);
  answerTheCall();
  auto& tasks = *game::TaskComplete::instance.get();
  ASSERT_EQ(tasks.object().childCount(), 3u);
  EXPECT_TRUE(run.active(level() + "/Tasks/Task1"));
  EXPECT_FALSE(run.active(level() + "/Tasks/Level 2"));

  const struct {
    const char* finished;
    const char* zone;
    const char* camera;
  } steps[] = {{"Task1", "Zone1", "IncidentCamera2"}, {"Level 2", "Zone2", "IncidentCamera3"}};
  for (int task = 0; task < 3; ++task) {
    SCOPED_TRACE("task " + std::to_string(task + 1));
    if (task > 0) {
      const auto& step = steps[task - 1];
      EXPECT_EQ(gm().gameStatus, GameStatus::Pause) << "between tasks";
      EXPECT_FALSE(run.active("ActualGame/HUD"));
      EXPECT_TRUE(
          run.object(ui("Briefing/Card/Details/Detail" + std::to_string(task + 1))).activeFlag());
      EXPECT_FALSE(
          run.object(ui("Briefing/Card/Details/Detail" + std::to_string(task))).activeFlag());
      ASSERT_TRUE(run.until([&] { return run.active(level() + "/" + step.camera); }, 6))
          << "no incident view after " << step.finished;
      // The cut falls as the black lifts, and the view pans on while the player sees it.
      const auto& fade = run.component<blz::Image>("ActualGame/TaskCut/Fade");
      EXPECT_LT(fade.color.a, 1.0f) << "the cut came under the black";
      run.seconds(1);  // the picture half back
      const glm::quat halfway = run.object(level() + "/" + step.camera).rotation();
      run.seconds(0.5);
      EXPECT_LT(std::abs(glm::dot(halfway, run.object(level() + "/" + step.camera).rotation())),
                0.9999f)
          << "the pan was over before the picture came back";
      EXPECT_TRUE(
          run.logged(std::string("Inside Level Switcher + Removing Level is ") + step.finished));
      acknowledge();
    }
    EXPECT_EQ(&game::TrashBin::instance->object(),
              &run.object(level() + "/Zone" + std::to_string(task + 1)));
    park();
    EXPECT_TRUE(run.active(ui("LadderUp"))) << "level index 8 has the ladder";
    sprayTheFires();
    if (task < 2) {
      ASSERT_TRUE(run.until([&] { return gm().gameStatus == GameStatus::Pause; }, 3))
          << "no task switch";
    }
  }
  ASSERT_TRUE(run.until([&] { return gm().gameStatus == GameStatus::LevelComplete; }, 3));
  // The last task's incident completes the level itself; its task object stays.
  EXPECT_EQ(tasks.object().childCount(), 1u);
  EXPECT_EQ(run.events(),
            (Events{"GamePlay/Banner/Hide Banner", "GamePlay/GamePlayStartWithLevel/Level = 9",
                    "GamePlay/LevelCompleted/=9"}));
  run.seconds(0.6);
  EXPECT_EQ(run.pref(game::keys::kLevelNumber), 10);
  EXPECT_EQ(run.pref(game::keys::unlockKey(0, 9)), 1);
  EXPECT_TRUE(run.onScreen("ActualGame/Dialogs/LevelComplete/Card/Next"));
}

// C picks a view instead of the chase camera; the cut-aways and the parked cannon view take it
// off the screen and give back the chosen one, never the chase camera beneath it.
TEST_F(GamePlayScenario, TheViewChosenWithCAloneDrawsAndComesBackAfterEachCutAway) {
  start(9);
  run.frames(1);
  EXPECT_EQ(activeViews(), "DriveCamera");
  run.pressKey(SDL_SCANCODE_C);
  EXPECT_EQ(activeViews(), "High");

  ASSERT_TRUE(run.until([&] { return run.onScreen(ui("CallingPanel/Card/AnswerButton")); }, 11));
  tap(ui("CallingPanel/Card/AnswerButton"));
  EXPECT_TRUE(run.active(level() + "/IncidentCamera1"));
  EXPECT_EQ(activeViews(), "");
  run.pressKey(SDL_SCANCODE_C);
  EXPECT_EQ(activeViews(), "") << "C waits while a cut-away is on";
  acknowledge();
  EXPECT_EQ(activeViews(), "High");

  park();
  EXPECT_EQ(activeViews(), "") << "the parked truck's cannon view drives";
  sprayTheFires();
  ASSERT_TRUE(run.until([&] { return run.active(level() + "/IncidentCamera2"); }, 9));
  EXPECT_EQ(activeViews(), "");
  acknowledge();
  EXPECT_EQ(activeViews(), "High");
  run.pressKey(SDL_SCANCODE_C);
  EXPECT_EQ(activeViews(), "Bonnet");
}

}  // namespace
