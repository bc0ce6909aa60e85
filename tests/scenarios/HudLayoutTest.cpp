// The driving HUD of a level at the three screen shapes players have (16:9, 19.5:9 and 4:3):
// with every element it can show on at once, none covers another, the sound manager's button
// (kept from the splash) included.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GamePlayFlow.h"
#include "platform/core/Math.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiSystem.h"
#include "support/ScreenLayout.h"

namespace {

class HudLayout : public GamePlayFlow {};

TEST_F(HudLayout, NoElementCoversAnotherAtAnyScreenShape) {
  run.load("Splash");
  start(1);
  answerTheCall();
  gm().gameTime = 9;  // the warning of the last ten seconds
  for (const char* shown : {"ActualGame/HUD/Hearts/LastHeart", "ActualGame/HUD/ResetButton",
                            "ActualGame/HUD/NextWave", "ActualGame/HUD/AmmoReward"})
    run.object(shown).setActive(true);
  run.object(ui("Parking")).setActive(true);
  run.object(ui("LadderUp")).setActive(true);
  run.object(ui("LadderDown")).setActive(true);
  const std::vector<std::string> elements = {
      "ActualGame/HUD/Hearts/Heart1",
      "ActualGame/HUD/Hearts/Heart2",
      "ActualGame/HUD/Hearts/Heart3",
      "ActualGame/HUD/Hearts/LastHeart",
      "ActualGame/HUD/Hearts/WatchVideo",
      "ActualGame/HUD/Clock",
      "ActualGame/HUD/TimeAlarm",
      "ActualGame/HUD/Coins",
      "ActualGame/HUD/PauseButton",
      "ActualGame/HUD/SettingsButton",
      "ActualGame/HUD/ResetButton",
      "ActualGame/HUD/NextWave",
      "ActualGame/HUD/AmmoReward",
      "ActualGame/DriveCanvas/Controls/Accelerate",
      "ActualGame/DriveCanvas/Controls/Brake",
      "ActualGame/DriveCanvas/Controls/View",
      "ActualGame/DriveCanvas/Controls/WheelControls/SteeringWheel",
      "SoundsManager/Canvas/SoundButton",
      ui("Map"),
      ui("Parking"),
      ui("LadderUp"),
      ui("LadderDown")};
  for (const auto& [width, shape] :
       std::vector<std::pair<int, const char*>>{{1280, "16:9"}, {1560, "19.5:9"}, {960, "4:3"}}) {
    SCOPED_TRACE(shape);
    run.engine.screen() = {width, 720};
    run.frames(1);
    support::expectLaidOutApart(run, elements, width);
  }
}

// Steered with the keys to full lock, the on-screen wheel turns about its own centre and stays
// whole on the screen at every shape.
TEST_F(HudLayout, TheSteeringWheelTurnsInPlace) {
  start(1);
  answerTheCall();
  gm().Steer();
  const std::string wheel = "ActualGame/DriveCanvas/Controls/WheelControls/SteeringWheel";
  auto& layout = run.engine.service<blz::UiSystem>();
  for (const auto& [width, shape] :
       std::vector<std::pair<int, const char*>>{{1280, "16:9"}, {1560, "19.5:9"}, {960, "4:3"}}) {
    SCOPED_TRACE(shape);
    run.engine.screen() = {width, 720};
    run.frames(1);
    const auto before = layout.screenRect(run.object(wheel));
    ASSERT_TRUE(before);
    run.holdKey(SDL_SCANCODE_RIGHT);
    run.seconds(1);
    ASSERT_GT(std::abs(run.object(wheel).localAngles().z), 90) << "the wheel turned";
    const auto turned = layout.screenRect(run.object(wheel));
    run.releaseKey(SDL_SCANCODE_RIGHT);
    run.seconds(1);
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->x + turned->width / 2, before->x + before->width / 2, 1);
    EXPECT_NEAR(turned->y + turned->height / 2, before->y + before->height / 2, 1);
    EXPECT_GE(turned->x, 0);
    EXPECT_LE(turned->y + turned->height, 720);
  }
}

// The map keeps the truck's marker in its middle, north up and turned with the truck, and
// slides the city under it; the incident beyond its edge sits on the edge, pointing.
TEST_F(HudLayout, TheMapFollowsTheTruck) {
  start(1);
  answerTheCall();
  const glm::vec2 fire(45, 11);  // level 1's kitchen fire
  truck().setPose({40, 0.3f, -60}, blz::quatFromEuler({0, 90, 0}));
  run.frames(1);
  const blz::SceneObject& marker = run.object(ui("Map/Truck"));
  EXPECT_EQ(marker.component<blz::RectLayout>()->pivotOffset, glm::vec2(100, 100));
  // Turned left to face west, the marker (an arrow picture pointing east) turns half round.
  EXPECT_NEAR(std::abs(marker.localAngles().z), 180, 1.0f);
  const blz::SceneObject& incident = run.object(ui("Map/Incident1"));
  const auto at = [&] { return incident.component<blz::RectLayout>()->pivotOffset; };
  const glm::vec2 offset = fire - glm::vec2(truck().position().x, truck().position().z);
  EXPECT_NEAR(at().x, 100 + offset.x, 0.5f);
  EXPECT_NEAR(at().y, 100 + offset.y, 0.5f);
  EXPECT_EQ(incident.findChild("Pointer")->scaleInParent().x, 0) << "on the map: no pointer";

  truck().setPose({40, 0.3f, -200}, blz::quatFromEuler({0, 90, 0}));
  run.frames(1);
  EXPECT_NEAR(at().y, 200 - 26, 0.5f) << "beyond the bottom edge: on it";
  EXPECT_GT(incident.findChild("Pointer")->scaleInParent().x, 0);
}

}  // namespace
