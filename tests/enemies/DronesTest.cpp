/*
 * Tests a drone that flies between random targets with pauses, a ray that colours a cross-hair by
 * what it meets, and two lookers that choose a tagged target. A case makes its own MissionRig,
 * sets fields directly on the component and then runs frames. The helper structs hold plain
 * pointers into the rig's engine, so the rig has to be declared first and outlive them.
 */
#include <gtest/gtest.h>

#include "enemies/AILook.h"
#include "enemies/AILookUpdated.h"
#include "enemies/DroneAI.h"
#include "enemies/RayCast.h"
#include "missions/MissionRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Image.h"

namespace game::testing {
namespace {

using blz::SceneObject;

DroneAI& drone(MissionRig& rig, const glm::vec3& at) {
  SceneObject& o = rig.object("Drone");
  o.setPosition(at);
  o.addComponent<blz::CharacterMover>().radius = 0.4f;
  return o.addComponent<DroneAI>();
}

TEST(DroneAI, DefaultRangesPutEveryTargetJustPastTheCorner) {
  MissionRig rig;
  DroneAI& d = drone(rig, {0, 50, 0});
  for (int i = 0; i < 300; ++i) {
    // Calling decide() directly, with no frames in between, gives 300 random draws without waiting
    // out the drone's delays.
    d.decide();
    const glm::vec3 t = d.targetPosition;
    ASSERT_TRUE(t.x >= 202 && t.x <= 204 && t.z >= 202 && t.z <= 204) << t.x << ", " << t.z;
    ASSERT_TRUE(t.y >= 31 && t.y <= 103) << t.y;
    ASSERT_TRUE(d.state == DroneAI::FlyToTarget || d.state == DroneAI::Hover);
  }
}

TEST(DroneAI, WandersInsideItsBoxWithPauses) {
  MissionRig rig;
  blz::PhysicsWorld::of(rig.engine);
  DroneAI& d = drone(rig, {12, 10, -8});
  d.minPositionX = 8, d.maxPostionX = 14;
  d.minPositionY = 7, d.maxPostionY = 10;
  d.minPositionZ = -12, d.maxPositionZ = -6;
  d.Speed = 4;
  bool hovered = false, flew = false;
  // It may carry past a target by the time its direction takes to turn.
  const float margin = d.Speed / d.Slip + 0.1f;
  for (int i = 0; i < 60 * 90; ++i) {
    rig.engine.runFrame();
    const glm::vec3 p = d.object().position();
    // Targets lie beyond the set limits: 2 to 4 m are added on x and z and 1 to 3 m on y. So x
    // from 8 to 14 becomes 10 to 18, and y from 7 to 10 becomes 8 to 13. With Speed 4 and Slip 10
    // the margin is 0.4 + 0.1 = 0.5 m.
    ASSERT_TRUE(p.x >= 10 - margin && p.x <= 18 + margin && p.y >= 8 - margin &&
                p.y <= 13 + margin && p.z >= -10 - margin && p.z <= -2 + margin)
        << "frame " << i << " at " << p.x << ", " << p.y << ", " << p.z;
    hovered |= d.state == DroneAI::Hover;
    flew |= d.state == DroneAI::FlyToTarget;
  }
  EXPECT_TRUE(hovered);
  EXPECT_TRUE(flew);
}

TEST(DroneAI, HoverStopsAtOnceAndFlyingBlendsAgainFromStill) {
  MissionRig rig;
  DroneAI& d = drone(rig, {0, 10, 0});
  // A delay of 100 s keeps the drone from deciding again, so the state and target set by hand
  // below stay in force.
  d.AiDelayMin = d.AiDelayMax = 100;
  rig.engine.runFrame();
  d.targetPosition = {50, 10, 0};
  d.state = DroneAI::FlyToTarget;
  rig.engine.runFrames(60);
  // A frame closes 1/6 of the gap, so after 60 frames about 0.00002 of it is left.
  EXPECT_NEAR(d.moveDirection().x, 1, 1e-3);
  d.state = DroneAI::Hover;
  rig.engine.runFrame();
  // Exactly zero after one frame: hovering drops the direction instead of blending it away.
  // Otherwise the next flight would start near 1, not at 10/60.
  EXPECT_EQ(d.moveDirection(), glm::vec3(0));
  d.state = DroneAI::FlyToTarget;
  rig.engine.runFrame();
  EXPECT_NEAR(d.moveDirection().x, 10.0f / 60, 1e-3) << "one frame's blend of Slip 10 from zero";
}

// A cross-hair looking along -z at whatever stands 5 m ahead.
struct Sight {
  explicit Sight(MissionRig& rig) {
    cross = &rig.object("CrossHair").addComponent<blz::Image>();
    // Blue is neither of the two result colours, so a cross-hair that was never touched fails the
    // test.
    cross->color = {0, 0, 1, 1};
    ray = &rig.object("Sight").addComponent<RayCast>();
    ray->Range = 20;
    ray->CrossHair = cross;
    ahead = &rig.object("Ahead");
    ahead->setPosition({0, 0, -5});
    ahead->addComponent<blz::BoxCollider>();
  }
  blz::Image* cross;
  RayCast* ray;
  SceneObject* ahead;
};

// Layer 13 or the tag is enough by itself; layer 12 shows that a neighbouring layer does not
// count.
TEST(RayCast, TurnsRedOnADroneByLayerOrTagWhiteOnAnythingElse) {
  struct Case {
    int layer;
    const char* tag;
    blz::Color expected;
  } cases[] = {{13, "", RayCast::kOnDrone},
               {0, "Drone", RayCast::kOnDrone},
               {13, "Drone", RayCast::kOnDrone},
               {0, "Player", RayCast::kOffDrone},
               {12, "", RayCast::kOffDrone}};
  for (const Case& c : cases) {
    MissionRig rig;
    Sight sight(rig);
    sight.ahead->setLayer(c.layer);
    sight.ahead->setTag(c.tag);
    rig.engine.runFrames(3);
    EXPECT_EQ(sight.cross->color, c.expected) << "layer " << c.layer << " tag " << c.tag;
  }
}

TEST(RayCast, MeetingNothingLeavesTheColourAsItWas) {
  MissionRig rig;
  Sight sight(rig);
  sight.ahead->setTag("Drone");
  rig.engine.runFrames(3);
  ASSERT_EQ(sight.cross->color, RayCast::kOnDrone);
  sight.ahead->setPosition({0, 0, -50});  // out of range
  rig.engine.runFrames(3);
  EXPECT_EQ(sight.cross->color, RayCast::kOnDrone);
  sight.ray->Range = 2;
  sight.ahead->setPosition({0, 0, -5});
  rig.engine.runFrames(3);
  EXPECT_EQ(sight.cross->color, RayCast::kOnDrone) << "the default range of 2 m falls short";
}

// A looker at the origin facing +x and "Face" targets at the given places.
struct Lookers {
  explicit Lookers(MissionRig& rig) : rig(rig) {
    SceneObject& looker = rig.object("Looker");
    // Forward is -z at rest, so turning -90 degrees about y points it along +x.
    looker.setAngles({0, -90, 0});
    updated = &looker.addComponent<AILookUpdated>();
    SceneObject& slow = rig.object("SlowLooker");
    fixed = &slow.addComponent<AILook>();
  }
  SceneObject& target(const glm::vec3& at, const char* tag = "Face") {
    SceneObject& o = rig.object(tag);
    o.setTag(tag);
    o.setPosition(at);
    return o;
  }
  MissionRig& rig;
  AILookUpdated* updated;
  AILook* fixed;
};

TEST(AILook, LookUpdatedKeepsWithinItsRangeAndTheOtherTakesTheNearestAnywhere) {
  MissionRig rig;
  Lookers l(rig);
  SceneObject& far = l.target({1500, 0, 0});
  rig.engine.runFrames(5);
  EXPECT_FALSE(l.updated->target) << "1000 m or more away is out of range";
  EXPECT_EQ(l.fixed->target.get(), &far);

  // Straight along +z, a quarter turn from where the looker faces, so the forward check below
  // proves that it turned.
  SceneObject& near = l.target({0, 0, 40});
  rig.engine.runFrames(60);
  EXPECT_EQ(l.updated->target.get(), &near);
  EXPECT_EQ(l.fixed->target.get(), &far) << "a target is kept until it is destroyed";
  const glm::vec3 forward = l.updated->object().forward();
  EXPECT_NEAR(forward.z, 1, 1e-3) << "turned to face the target";

  rig.engine.destroy(far);
  rig.engine.runFrames(3);
  EXPECT_EQ(l.fixed->target.get(), &near);
}

TEST(AILook, ALaterTagWithinRangeReplacesAnEarlierTagsNearerObject) {
  MissionRig rig;
  Lookers l(rig);
  l.updated->TargetTag = {"Face", "Drone"};
  l.target({5, 0, 0}, "Face");
  // Distance is compared within one tag, not across tags: 300 m wins over 5 m because its tag
  // comes later in the list.
  SceneObject& later = l.target({300, 0, 0}, "Drone");
  rig.engine.runFrame();
  EXPECT_EQ(l.updated->target.get(), &later);
}

}  // namespace
}  // namespace game::testing
