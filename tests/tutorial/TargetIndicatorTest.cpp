#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "camera/CameraIndexChange.h"
#include "missions/MissionRig.h"
#include "missions/TrashBin.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "tutorial/ArrowFocus.h"
#include "tutorial/TargetIndicator.h"

namespace game::testing {
namespace {

using blz::SceneObject;

// A driving view 5 m up behind the truck at the world's middle, looking north (-z), on the
// headless 1280x720 screen, and the indicator on a whole-screen canvas.
struct IndicatorRig {
  IndicatorRig() {
    SceneObject& chase = rig.object("Chase");
    chase.setTag("MainCamera");
    chase.setPosition({0, 5, 10});
    auto& camera = chase.addComponent<blz::Camera>();
    views = &rig.object("Views").addComponent<CameraIndexChange>();
    views->cameras = {&camera};
    SceneObject& arrow = rig.object("Arrow");
    target = &rig.object("Target");
    arrow.addComponent<ArrowFocus>().target = target;
    SceneObject& canvas = rig.object("Guide");
    canvas.addComponent<blz::Canvas>();
    SceneObject& holder = element("Holder", canvas, {10, 10});
    holder.component<blz::RectLayout>()->setAnchors({0, 0}, {0, 0});
    pointer = &element("Pointer", holder, {50, 44});
    distance = &element("Distance", holder, {96, 30});
    distance->addComponent<blz::Text>();
    indicator = &holder.addComponent<TargetIndicator>();
    indicator->pointer = pointer;
    indicator->distance = distance;
    rig.manager->gameStatus = GameStatus::GamePlaying;
  }
  SceneObject& element(const char* name, SceneObject& parent, glm::vec2 size) {
    SceneObject& object = rig.object(name, true, &parent);
    auto& rect = object.addComponent<blz::RectLayout>();
    rect.size = size;
    return object;
  }
  glm::vec2 at() const { return indicator->object().component<blz::RectLayout>()->pivotOffset; }
  // Where the pointer's tip points on screen (y down).
  glm::vec2 points() const {
    const glm::vec3 tip = pointer->localRotation() * glm::vec3(1, 0, 0);
    return {tip.x, -tip.y};
  }
  bool shown() const { return pointer->scaleInParent().x > 0; }

  MissionRig rig;
  CameraIndexChange* views;
  SceneObject* target;
  SceneObject* pointer = nullptr;
  SceneObject* distance;
  TargetIndicator* indicator;
};

// Over a target in sight it points down at it; otherwise it stands on the edge and points the
// way to turn: a target to a side, ahead or behind, sends the player that way, and only one
// right behind points down.
TEST(TargetIndicator, StandsOverATargetInSightAndOnTheEdgeTowardsOneOutOfIt) {
  struct Case {
    glm::vec3 target;
    glm::vec2 points;  // the pointer's tip, y down
    float degrees;     // how far off that it may point
    const char* where;
  };
  for (const Case& c : {Case{{0, 0, -40}, {0, 1}, 1, "ahead, in sight"},
                        Case{{300, 0, -20}, {1, 0}, 1, "far to the right"},
                        Case{{-300, 0, -20}, {-1, 0}, 1, "far to the left"},
                        Case{{40, 0, 10}, {1, 0}, 1, "abeam on the right"},
                        Case{{40, 0, 50}, {1, 0}, 25, "behind and to the right"},
                        Case{{-40, 0, 50}, {-1, 0}, 25, "behind and to the left"},
                        Case{{-8, 0, 70}, {0, 1}, 45, "all but right behind"},
                        Case{{0, 0, 60}, {0, 1}, 1, "right behind"}}) {
    IndicatorRig rig;
    rig.target->setPosition(c.target);
    rig.rig.engine.runFrames(2);
    ASSERT_TRUE(rig.shown()) << c.where;
    EXPECT_GT(glm::dot(rig.points(), c.points), std::cos(glm::radians(c.degrees)))
        << c.where << ": points " << rig.points().x << ", " << rig.points().y;
    const glm::vec4 inset = rig.indicator->edgeInsets;
    EXPECT_GE(rig.at().x, inset.x - 1e-3) << c.where;
    EXPECT_LE(rig.at().x, 1280 - inset.z + 1e-3) << c.where;
    EXPECT_GE(rig.at().y, inset.y - 1e-3) << c.where;
    EXPECT_LE(rig.at().y, 720 - inset.w + 1e-3) << c.where;
    EXPECT_EQ(rig.distance->component<blz::Text>()->text(),
              std::to_string(static_cast<int>(std::lround(glm::length(c.target)))) + " m")
        << c.where;
  }
  IndicatorRig aside;
  aside.target->setPosition({300, 0, -20});
  aside.rig.engine.runFrames(2);
  EXPECT_NEAR(aside.at().x, 1280 - aside.indicator->edgeInsets.z, 1e-3);  // on the right edge
  IndicatorRig behind;
  behind.target->setPosition({0, 0, 60});
  behind.rig.engine.runFrames(2);
  EXPECT_NEAR(behind.at().y, 720 - behind.indicator->edgeInsets.w, 1e-3);  // on the bottom edge
}

TEST(TargetIndicator, HiddenUnlessThePlayerDrivesInADrivingView) {
  IndicatorRig rig;
  rig.target->setPosition({0, 0, -40});
  rig.rig.engine.runFrames(2);
  ASSERT_TRUE(rig.shown());
  rig.views->showChosen(false);  // a cut-away or the parked cannon view
  rig.rig.engine.runFrame();
  EXPECT_FALSE(rig.shown());
  rig.views->showChosen(true);
  rig.rig.manager->gameStatus = GameStatus::Pause;
  rig.rig.engine.runFrame();
  EXPECT_FALSE(rig.shown());
  rig.rig.manager->gameStatus = GameStatus::GamePlaying;
  rig.rig.engine.destroy(*rig.target);
  rig.rig.engine.runFrames(2);
  EXPECT_FALSE(rig.shown());
}

// The parking bar and its dim say what to do once the truck is in the zone: the pointer, which
// would stand on the truck itself, keeps out of them until the next incident.
TEST(TargetIndicator, HiddenWhileTheTruckParksInTheZoneAndOnceParked) {
  IndicatorRig rig;
  rig.target->setPosition({0, 0, -40});
  SceneObject& panel = rig.rig.object("ParkingPanel", false);
  auto& zone = rig.rig.object("Zone").addComponent<TrashBin>();
  zone.ParkingPanel = &panel;
  for (auto* part : {&zone.MoveUpButton, &zone.MoveDownButton, &zone.SafeLayer})
    *part = &rig.rig.object("Part");
  rig.rig.engine.runFrames(2);
  ASSERT_TRUE(rig.shown());
  panel.setActive(true);  // in the zone, the bar filling
  rig.rig.engine.runFrame();
  EXPECT_FALSE(rig.shown());
  panel.setActive(false);  // drove out before the bar filled
  rig.rig.engine.runFrame();
  EXPECT_TRUE(rig.shown());
  zone.InsideCheck = true;  // the bar is full: the parking dim, then the parked truck
  rig.rig.engine.runFrame();
  EXPECT_FALSE(rig.shown());
}

}  // namespace
}  // namespace game::testing
