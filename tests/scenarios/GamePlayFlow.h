#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/PreferenceKeys.h"
#include "enemies/DamageManager.h"
#include "gameplay/gameManager.h"
#include "missions/LevelComplete.h"
#include "missions/TrashBin.h"
#include "platform/core/Math.h"
#include "platform/joystick/TouchRotation.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RgbaImage.h"
#include "platform/ui/UiSystem.h"
#include "support/ProgramSetUp.h"
#include "support/SlidingPanels.h"
#include "support/TestScreenshots.h"

// Plays the "GamePlay" scene the way a player does, step by step, through its real buttons;
// driving is left out: the truck is put down in the parking zone.
class GamePlayFlow : public ::testing::Test {
 protected:
  // `adsMode`: the ad network's --ads mode (no ads unless a test asks for them).
  explicit GamePlayFlow(bool window = false, std::string adsMode = "nofill")
      : run(support::asTheProgram({.window = window, .adsMode = std::move(adsMode)})) {}

  void TearDown() override { EXPECT_EQ(support::TestRun::errors(), std::vector<std::string>{}); }

  // The level with stored number `levelNumber` (1 to 10), after the main menu has turned the
  // settings on, up to the end of the scene's first frame.
  void start(int levelNumber) {
    for (const auto key :
         {game::keys::kFirstPlay, game::keys::kMusic, game::keys::kSound, game::keys::kVibration})
      run.prefs().writeInt(key, 1);
    run.prefs().writeInt(game::keys::kLevelNumber, levelNumber);
    run.load("GamePlay");
  }

  // Runs until the interstitial and the rewarded video have both loaded: false when they have
  // not within `limit` seconds.
  bool untilTheAdsHaveLoaded(double limit = 5) {
    return run.until(
        [] {
          return support::TestRun::logged("HandleInterstitialLoaded event received") &&
                 support::TestRun::logged("RewardedAdLoaded event received");
        },
        limit);
  }

  game::gameManager& gm() { return *game::gameManager::instance.get(); }
  std::string level() { return "ActualGame/Levels/Level" + std::to_string(gm().LevelNumber + 1); }
  std::string ui(const std::string& path) { return level() + "/UI/" + path; }
  blz::SceneObject& truck() { return *gm().Player; }

  // Clicks an element that must be on screen and on top, then runs a frame.
  void tap(const std::string& path) {
    ASSERT_TRUE(run.click(path)) << path << " cannot be tapped";
    run.frames(1);
  }

  // The countdown, the call and its answer, the incident view and the briefing's GO button.
  void answerTheCall() {
    ASSERT_TRUE(run.until([&] { return run.onScreen(ui("CallingPanel/Card/AnswerButton")); }, 11));
    tap(ui("CallingPanel/Card/AnswerButton"));
    acknowledge();
  }
  void acknowledge() {
    ASSERT_TRUE(run.until([&] { return run.onScreen(ui("Briefing/Card/GoButton")); }, 14));
    tap(ui("Briefing/Card/GoButton"));
    ASSERT_EQ(gm().gameStatus, game::GameStatus::GamePlaying);
  }

  // Puts the truck down, standing, in the middle of the open parking zone.
  void placeInZone() {
    ASSERT_TRUE(game::TrashBin::instance);
    const blz::SceneObject& pose = *game::TrashBin::instance->Particles;
    truck().setPose(pose.position() + glm::vec3(0, 0.3f, 0), pose.localRotation());
    if (auto* body = truck().component<blz::RigidBody>()) {
      body->setVelocity(glm::vec3(0));
      body->setAngularVelocity(glm::vec3(0));
    }
  }
  // Waits out the parking bar and the fade until the truck is locked and the water is on.
  void park() {
    placeInZone();
    ASSERT_TRUE(run.until([&] { return game::TrashBin::instance->InsideCheck; }, 4))
        << "the bar never filled";
    const blz::SceneObject& marking = *game::TrashBin::instance->ParkingArea;
    ASSERT_TRUE(run.until([&] { return !marking.activeFlag(); }, 3)) << "the truck was not parked";
    ASSERT_TRUE(waterJet().activeInScene());
  }
  blz::SceneObject& cannon() { return *truck().findChild("Cannon"); }
  blz::SceneObject& waterJet() { return *truck().findChild("Cannon/WaterJet"); }

  // The cannon's yaw (relative to the truck) that points it at `target`.
  float yawTowards(const glm::vec3& target) {
    const glm::vec3 from = cannon().position();
    const float world = glm::degrees(std::atan2(-(target.x - from.x), -(target.z - from.z)));
    float yaw = world - truck().angles().y;
    while (yaw > 180) yaw -= 360;
    while (yaw <= -180) yaw += 360;
    return yaw;
  }
  // Turns the cannon with Q and E until it points at `target` (within 2 degrees) or cannot go
  // further.
  void aimAt(const glm::vec3& target) {
    auto& rotation = *cannon().component<blz::TouchRotation>();
    for (int frame = 0; frame < 400; ++frame) {
      const float error = yawTowards(target) - rotation.yaw();
      const bool stuck = (error > 0 && rotation.yaw() >= rotation.maximumAngle - 0.01f) ||
                         (error < 0 && rotation.yaw() <= rotation.minimumAngle + 0.01f);
      if (std::abs(error) < 2 || stuck) break;
      const SDL_Scancode key = error > 0 ? SDL_SCANCODE_Q : SDL_SCANCODE_E;
      run.holdKey(key);
      run.frames(1);
      run.releaseKey(key);
    }
    run.frames(1);
  }
  // The incident's fires that still burn.
  std::vector<game::DamageManager*> burningFires() {
    std::vector<game::DamageManager*> out;
    for (auto& fire : game::LevelComplete::instance->Particles)
      if (fire)
        if (auto* hp = fire->component<game::DamageManager>(); hp && hp->HP > 0) out.push_back(hp);
    return out;
  }
  // Sprays each fire in turn, then on at the last one's place, until the incident's fire
  // list has finished; returns the seconds the water took.
  double sprayTheFires() {
    const double startedAt = run.engine.time().gameClock();
    game::LevelComplete& incident = *game::LevelComplete::instance.get();
    glm::vec3 lastTarget = incident.Particles.front()->position();
    const double limit = startedAt + 60;
    while (!incident.CompletionStarted && run.engine.time().gameClock() < limit) {
      auto fires = burningFires();
      if (fires.empty()) {
        run.frames(1);
        continue;
      }
      const blz::Ref<game::DamageManager> fire(fires.front());
      lastTarget = fire->object().position() + glm::vec3(0, 1, 0);
      aimAt(lastTarget);
      run.until([&] { return incident.CompletionStarted || !fire || fire->HP <= 0; }, 20);
    }
    EXPECT_TRUE(incident.CompletionStarted) << "the fires were never all out";
    return run.engine.time().gameClock() - startedAt;
  }

  // Draws a frame into `frame` (the run stays headless between looks), saves it as `name`.png
  // in the build folder's test-screenshots/`folder` and checks that each element shows its colour
  // at `across` of its width, half way down: it is drawn, and nothing covers it.
  void shootAndCheck(const std::string& folder, const std::string& name,
                     const std::vector<std::pair<std::string, blz::Color>>& elements, float across,
                     blz::RgbaImage& frame) {
    support::settleSlidingPanels(run.engine);
    run.engine.setHeadless(false);
    frame = run.capture();
    run.engine.setHeadless(true);
    ASSERT_EQ(frame.width, 1280) << name;
    frame.writePng(blz::test::screenshotFolder(folder) / (name + ".png"));
    auto& ui = run.engine.service<blz::UiSystem>();
    for (const auto& [path, colour] : elements) {
      const auto rect = ui.screenRect(run.object(path));
      ASSERT_TRUE(rect) << name << ": " << path << " is not on screen";
      const blz::Color seen = frame.pixel(static_cast<int>(rect->x + rect->width * across),
                                          static_cast<int>(rect->y + rect->height / 2));
      EXPECT_NEAR(seen.r, colour.r, 0.12f) << name << ": " << path;
      EXPECT_NEAR(seen.g, colour.g, 0.12f) << name << ": " << path;
      EXPECT_NEAR(seen.b, colour.b, 0.12f) << name << ": " << path;
    }
  }

  support::TestRun run;
};
