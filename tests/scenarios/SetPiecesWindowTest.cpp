// Drones, people and a wave drawn at 1280x720 through a real GL context (SDL's offscreen
// driver): the cannon view's cross-hair red on a police drone, a pedestrian on level 1's
// crossing with the onlookers beyond, level 8's second wave with its count on the HUD. Each
// frame is kept under the build folder (test-screenshots/setpieces/) for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GamePlayFlow.h"
#include "enemies/DroneAI.h"
#include "enemies/RayCast.h"
#include "enemies/WaveController.h"
#include "platform/render/Camera.h"
#include "platform/render/RgbaImage.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "support/GlContext.h"

namespace {

using blz::SceneObject;

class SetPiecesScreens : public GamePlayFlow {
 protected:
  SetPiecesScreens() : GamePlayFlow(true) {}
  void SetUp() override {
    BLZ_NEEDS_GL(run.drawing(), "no OpenGL context here");
    run.engine.setHeadless(true);
  }

  blz::RgbaImage shoot(const std::string& name,
                       const std::vector<std::pair<std::string, blz::Color>>& elements = {}) {
    blz::RgbaImage frame;
    shootAndCheck("setpieces", name, elements, 0.06f, frame);
    return frame;
  }
  blz::RgbaImage draw() {
    run.engine.setHeadless(false);
    blz::RgbaImage frame = run.capture();
    run.engine.setHeadless(true);
    return frame;
  }
  // The cross-hair's ring, up and left of its middle, clear of the ticks and the dot.
  blz::Color ring(const blz::RgbaImage& frame) {
    const auto rect = run.engine.service<blz::UiSystem>().screenRect(run.object(kCrossHair));
    EXPECT_TRUE(rect) << "the cross-hair is not on screen";
    if (!rect) return {};
    return frame.pixel(static_cast<int>(rect->x + rect->width * 0.19f),
                       static_cast<int>(rect->y + rect->height * 0.19f));
  }
  blz::Color crossHairColour() { return run.object(kCrossHair).component<blz::Image>()->color; }

  static constexpr const char* kCrossHair = "ActualGame/Aiming/AimPad/CrossHair";
};

TEST_F(SetPiecesScreens, TheCrossHairTurnsRedOnADroneInTheCannonView) {
  start(8);
  answerTheCall();
  park();
  SceneObject& sight = *truck().findChild("Cannon/CannonCamera/Sight");
  auto* drone = run.engine.findComponent<game::DroneAI>();
  ASSERT_TRUE(drone);
  run.seconds(0.5);
  const blz::RgbaImage clear = shoot("crosshair-white");
  EXPECT_EQ(crossHairColour(), game::RayCast::kOffDrone);
  EXPECT_GT(ring(clear).g, 0.9f) << "white";

  // The drone hovers in the line of sight, 14 m out.
  drone->AiDelayMin = drone->AiDelayMax = 100;
  drone->decide();
  drone->state = game::DroneAI::Hover;
  drone->object().setPosition(sight.position() + sight.forward() * 14.0f);
  run.frames(3);
  EXPECT_EQ(crossHairColour(), game::RayCast::kOnDrone);
  const blz::Color rim = ring(shoot("crosshair-red-on-drone"));
  EXPECT_GT(rim.r, 0.8f);
  EXPECT_LT(rim.g, 0.25f);
  EXPECT_LT(rim.b, 0.25f);
}

// Stopped before level 1's crossing, in the right-hand lane, while its pedestrian walks over:
// he is drawn where he stands (the picture changes there once he is hidden).
TEST_F(SetPiecesScreens, APedestrianOnTheCrossingAheadOfTheTruck) {
  start(1);
  answerTheCall();
  const std::string people = level() + "/People";
  const glm::vec3 middle = (run.object(people + "/Crossing/Point1").position() +
                            run.object(people + "/Crossing/Point2").position()) *
                           0.5f;
  glm::vec3 along = run.object(level() + "/Zone").position() - middle;
  along.y = 0;
  along = glm::normalize(along);
  const glm::vec3 lane = middle - along * 11.0f + glm::cross(along, blz::kWorldUp) * 3.0f;
  truck().setPose({lane.x, 0.3f, lane.z}, glm::quatLookAt(along, blz::kWorldUp));
  SceneObject& pedestrian = run.object(people + "/Pedestrian");
  ASSERT_TRUE(run.until(
      [&] { return glm::distance(pedestrian.position() * glm::vec3(1, 0, 1), middle) < 1.5f; }, 60))
      << "the pedestrian never crossed";
  const glm::vec3 chest = blz::Camera::main(run.engine)
                              ->worldToScreenPoint(pedestrian.position() + glm::vec3(0, 1.1f, 0));
  ASSERT_GT(chest.z, 0) << "in front of the camera";
  const blz::RgbaImage seen = shoot("pedestrian-crossing");
  pedestrian.setActive(false);
  const blz::RgbaImage hidden = draw();
  int changed = 0;
  for (int y = static_cast<int>(chest.y) - 30; y < static_cast<int>(chest.y) + 30; ++y)
    for (int x = static_cast<int>(chest.x) - 15; x < static_cast<int>(chest.x) + 15; ++x) {
      const blz::Color a = seen.pixel(x, y), b = hidden.pixel(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f) ++changed;
    }
  EXPECT_GT(changed, 60) << "the pedestrian at " << chest.x << ", " << chest.y;
}

TEST_F(SetPiecesScreens, TheSecondWaveFlaresUpWithItsCountOnTheHud) {
  start(8);
  answerTheCall();
  park();
  game::WaveController& waves = *game::WaveController::instance.get();
  for (auto& fire :
       run.object(level() + "/Incident/Waves/Wave1").findAllInSubtree<game::DamageManager>())
    fire->ApplyDamage(10000);
  ASSERT_TRUE(run.until([&] { return waves.CurrentWave == 1; }, 3));
  ASSERT_TRUE(run.until([&] { return run.engine.findAllTagged("Enemy").size() >= 2; }, 20));
  run.seconds(1);
  // The wave count's dark panel, drawn on top.
  shoot("wave-two-flare-ups", {{ui("Waves"), {0.11f, 0.14f, 0.2f, 1}}});
}

}  // namespace
