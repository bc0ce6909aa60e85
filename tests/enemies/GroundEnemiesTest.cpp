/*
 * Exercises the characters on the ground: patrolling walkers and the onlooker on a navigation
 * mesh, two kinds of route follower, a gunman posed by inverse kinematics, and random clothing.
 * Ground and Gunman build the shared scenes; the tests then move the truck or set states by hand
 * and let simulated time pass. Several references, such as the walker's Anim and Player, are
 * filled in by the components themselves, so a frame has to run before they are read.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "enemies/AI_Controller.h"
#include "enemies/EnemyCloth.h"
#include "enemies/IKControl.h"
#include "enemies/NavWayPoints.h"
#include "enemies/Onlooker.h"
#include "enemies/WayPoints.h"
#include "missions/MissionRig.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace game::testing {
namespace {

using blz::SceneObject;

// A 60 x 60 m walkable square round the origin, the truck parked far off it.
struct Ground {
  explicit Ground(MissionRig& rig) : rig(rig) {
    blz::PhysicsWorld::of(rig.engine);
    SceneObject& ground = rig.object("Ground");
    ground.setPosition({0, -0.5f, 0});
    ground.addComponent<blz::NavSurface>().size = {60, 1, 60};
    // The mesh is built from the surfaces present at this moment, so this comes after the surface
    // is sized and before any walker is placed.
    nav.rebuild();
    // The patrol test needs the truck out of reach, since a player inside the notice sphere ends
    // the patrol.
    rig.truck->setPosition({200, 0, 200});
  }
  AI_Controller& walker(const glm::vec3& at) {
    SceneObject& o = rig.object("Walker");
    o.setPosition(at);
    auto& agent = o.addComponent<blz::NavAgent>();
    agent.speed = 3;
    agent.stoppingDistance = 0.5f;
    auto& animator = o.addComponent<blz::Animator>();
    animator.parameters = {{AI_Controller::kAnimState, blz::AnimParameterType::Integer}};
    // Starts small and solid on purpose: the controller has to widen it to AttackingDistance (6)
    // and make it pass-through when it starts.
    o.addComponent<blz::SphereCollider>().radius = 0.5f;
    auto& ai = o.addComponent<AI_Controller>();
    ai.PetrollingRange = 8;
    ai.AttackingDistance = 6;
    return ai;
  }
  MissionRig& rig;
  // Initialised before the constructor body runs, so navigation is installed by the time rebuild()
  // is called. It reads the member rig, which therefore has to stay declared above it.
  blz::NavigationSystem& nav = blz::NavigationSystem::install(rig.engine);
};

int animState(const AI_Controller& ai) {
  // Reads through the controller's own Anim, which walker() does not set, so call it only after a
  // frame has run.
  return ai.Anim->getInteger(AI_Controller::kAnimState);
}

TEST(AI_Controller, PatrolsUntilThePlayerEntersItsNoticeSphere) {
  MissionRig rig;
  Ground ground(rig);
  AI_Controller& ai = ground.walker({0, 0, 0});
  rig.engine.runFrame();
  EXPECT_EQ(ai.Player.get(), rig.truck);
  const auto* sphere = ai.object().component<blz::SphereCollider>();
  EXPECT_FLOAT_EQ(sphere->radius, 6);
  EXPECT_TRUE(sphere->passThrough);

  std::vector<glm::vec3> destinations;
  for (int i = 0; i < 60 * 30; ++i) {
    rig.engine.runFrame();
    const glm::vec3 d = ai.Agent->destination();
    // A destination is recorded when it moves by more than 1 cm, so the list holds changes of goal
    // rather than one entry a frame.
    if (destinations.empty() || glm::distance(d, destinations.back()) > 0.01f)
      destinations.push_back(d);
  }
  EXPECT_GE(destinations.size(), 3u) << "a new random point each time one is reached";
  for (const glm::vec3& d : destinations) EXPECT_LT(glm::length(d), 30);
  EXPECT_EQ(animState(ai), AI_Controller::kMoving);
  EXPECT_EQ(ai.AI_State, EnemyState::Petrolling);

  SceneObject& player = rig.object("Rescuer");
  player.setTag("Player");
  player.addComponent<blz::RigidBody>().movedByCode = true;
  player.addComponent<blz::SphereCollider>().radius = 1;
  // 2 m away is well inside the 6 m sphere. The newcomer also replaces the truck, which the
  // controller had taken as Player at the start.
  player.setPosition(ai.object().position() + glm::vec3(2, 0, 0));
  rig.engine.runFrames(3);
  EXPECT_EQ(ai.AI_State, EnemyState::Attacking);
  EXPECT_EQ(ai.Player.get(), &player);
  const glm::vec3 last = ai.Agent->destination();
  rig.engine.runFor(20);
  EXPECT_EQ(ai.Agent->destination(), last) << "no new patrol point once it has noticed";
}

TEST(AI_Controller, OffTheMeshItNeitherPatrolsNorChangesItsAnimation) {
  MissionRig rig;
  Ground ground(rig);
  AI_Controller& ai = ground.walker({500, 0, 500});
  rig.engine.runFrames(2);
  // A marker value: if the controller wrote any other state while off the mesh, the 7 would be
  // gone.
  ai.Anim->setInteger(AI_Controller::kAnimState, 7);
  rig.engine.runFor(2);
  EXPECT_FALSE(ai.Agent->isOnMesh());
  EXPECT_EQ(animState(ai), 7);
}

TEST(Onlooker, StopsAndTurnsToWatchOnceItHasNoticed) {
  MissionRig rig;
  Ground ground(rig);
  AI_Controller& ai = ground.walker({0, 0, 0});
  ai.object().addComponent<Onlooker>();
  rig.engine.runFor(1);
  rig.truck->setPosition(ai.object().position() + glm::vec3(0, 0, 3));
  // The noticing is set by hand, so this tests the onlooker's reaction without relying on the
  // sphere.
  ai.AI_State = EnemyState::Attacking;
  ai.Player = rig.truck;
  rig.engine.runFor(15);
  EXPECT_TRUE(ai.Agent->stopped());
  EXPECT_EQ(animState(ai), AI_Controller::kIdle);
  glm::vec3 toTruck = rig.truck->position() - ai.object().position();
  // Height is dropped so that only the heading is compared; 0.95 allows about 18 degrees off.
  toTruck.y = 0;
  EXPECT_GT(glm::dot(ai.object().forward(), glm::normalize(toTruck)), 0.95f);
}

TEST(NavWayPoints, WalksTheRouteOnceAndStaysAtTheLastPoint) {
  MissionRig rig;
  Ground ground(rig);
  SceneObject& o = rig.object("Walker");
  o.setPosition({-20, 0, -20});
  auto& agent = o.addComponent<blz::NavAgent>();
  agent.speed = 5;
  auto& walker = o.addComponent<NavWayPoints>();
  const glm::vec3 route[] = {{-20, 0, 10}, {10, 0, 10}, {20, 0, -20}};
  for (const glm::vec3& p : route) {
    walker.wayPoints.push_back(&rig.object("Point"));
    walker.wayPoints.back()->setPosition(p);
  }
  // The route is 30 + 30 + 31.6 = 91.6 m, about 18 s at 5 m/s, so 40 s leaves ample time to arrive
  // and show that the walker does not start again.
  rig.engine.runFor(40);
  EXPECT_EQ(walker.wayPointIndex, 2);
  EXPECT_FLOAT_EQ(agent.stoppingDistance, NavWayPoints::kArrivalDistance);
  EXPECT_LT(glm::distance(o.position(), route[2]), NavWayPoints::kArrivalDistance + 0.5f);
  EXPECT_LT(glm::distance(agent.destination(), route[2]), 0.5f);
  rig.engine.runFor(5);
  EXPECT_EQ(walker.wayPointIndex, 2) << "stays at the last point";
}

TEST(WayPoints, LoopsRoundItsRouteAtItsSpeed) {
  MissionRig rig;
  SceneObject& o = rig.object("Mover");
  auto& mover = o.addComponent<WayPoints>();
  mover.Stop = 0.5f;
  for (const glm::vec3& p : {glm::vec3(0, 0, -30), glm::vec3(30, 0, -30), glm::vec3(30, 0, 0)}) {
    mover.wayPoints.push_back(&rig.object("Point"));
    mover.wayPoints.back()->setPosition(p);
  }
  rig.engine.runFor(1);
  EXPECT_NEAR(glm::length(o.position()), 10, 0.2f) << "10 m in a second, straight at point 0";
  std::vector<int> visits{mover.currentWayPoint()};
  for (int i = 0; i < 60 * 14; ++i) {
    rig.engine.runFrame();
    if (mover.currentWayPoint() != visits.back()) visits.push_back(mover.currentWayPoint());
  }
  // Legs of 30, 30 and 30 m, then 42.4 m back to point 0, take about 13.2 s at 10 m/s. Point 1
  // would be reached only after 16.2 s, so at 15 s it is still the goal.
  EXPECT_EQ(visits, (std::vector<int>{0, 1, 2, 0, 1}));
}

// Told to give way to the truck, a walker waits in front of it while it stands across the way
// (never walking into it) and walks on once it has gone.
TEST(WayPoints, GivesWayToTheTruckStandingInItsWay) {
  MissionRig rig;
  SceneObject& o = rig.object("Pedestrian");
  auto& mover = o.addComponent<WayPoints>();
  mover.speed = 2;
  mover.giveWayTo = "Player";
  mover.wayPoints.push_back(&rig.object("Point"));
  mover.wayPoints.back()->setPosition({0, 0, -20});
  SceneObject& side = rig.object("Side", true, rig.truck);
  side.addComponent<blz::BoxCollider>().size = glm::vec3(7, 2.5f, 2.5f);
  side.setLocalPosition({0, 1.5f, 0});
  rig.truck->setPosition({0, 0, -8});
  rig.body->movedByCode = true;  // stands there
  rig.engine.runFor(6);
  // Unhindered it would have walked 12 m by now. The near face of the box is at -8 + 1.25 = -6.75,
  // and the next check keeps the walker's centre half a metre short of that.
  EXPECT_LT(o.position().z, -3.5f) << "it came up to the truck";
  EXPECT_GT(o.position().z, -8 + 1.25f + 0.5f) << "and did not walk into it";
  rig.truck->setPosition({30, 0, -8});
  rig.engine.runFor(4);
  // Four seconds at 2 m/s add 8 m, so even a walker that waited at -3.5 gets to -11.5.
  EXPECT_LT(o.position().z, -10) << "it walks on";
}

struct Gunman {
  explicit Gunman(MissionRig& rig) {
    blz::AnimationSystem::install(rig.engine);
    // Created inactive and switched on only when the pose sets and the gun are in place, so
    // IKControl starts with its data complete.
    SceneObject& body = rig.object("Gunman", false);
    animator = &body.addComponent<blz::Animator>();
    ik = &body.addComponent<IKControl>();
    ik->player = &body;
    gun = &rig.object("Gun", true, &body);
    for (int i = 0; i < 2; ++i) {
      IKControl::IKPointsClass set;
      set.GunTransform = &rig.object("GunPose", true, &body);
      // The sets differ by 1 m, in height for the gun (1.2 and 2.2) and in z for the left hand (0
      // and 1), so a position tells which set is in use.
      set.GunTransform->setLocalPosition({0.3f, 1.2f + static_cast<float>(i), 0});
      set.leftHand = &rig.object("LeftHand", true, &body);
      set.leftHand->setPosition({-0.4f, 1.1f, static_cast<float>(i)});
      ik->IKPoints.push_back(set);
    }
    ik->Gun = gun;
    body.setActive(true);
    rig.engine.runFrames(2);
  }
  blz::Animator* animator;
  IKControl* ik;
  SceneObject* gun;
};

TEST(IKControl, HoldsTheGunAndHandsInThePoseSetOfItsState) {
  MissionRig rig;
  Gunman g(rig);
  EXPECT_EQ(g.ik->animator.get(), g.animator);
  EXPECT_EQ(g.gun->localPosition(), glm::vec3(0.3f, 1.2f, 0));
  g.ik->playerState = PlayerState::Aiming;
  g.ik->ikActive = true;
  rig.engine.runFrames(2);
  EXPECT_EQ(g.ik->poseSet(), 1);
  EXPECT_EQ(g.gun->localPosition(), glm::vec3(0.3f, 2.2f, 0));
  const auto& left = g.animator->ikTarget(blz::IkGoal::LeftHand);
  EXPECT_EQ(left.position, glm::vec3(-0.4f, 1.1f, 1));
  EXPECT_EQ(left.positionWeight, 1);
  // The foot gets full weight although the fixture fills in just the gun and left hand.
  EXPECT_EQ(g.animator->ikTarget(blz::IkGoal::RightFoot).rotationWeight, 1);
}

TEST(IKControl, SwitchedOffItReleasesOnlyTheRightHand) {
  MissionRig rig;
  Gunman g(rig);
  // Runs active first, so that the weights have been raised; a zero afterwards then shows a real
  // release, and the ones show weights left over from the active frames.
  g.ik->ikActive = true;
  rig.engine.runFrames(2);
  g.ik->ikActive = false;
  rig.engine.runFrames(2);
  EXPECT_EQ(g.animator->ikTarget(blz::IkGoal::RightHand).positionWeight, 0);
  EXPECT_EQ(g.animator->ikTarget(blz::IkGoal::RightHand).rotationWeight, 0);
  EXPECT_EQ(g.animator->ikTarget(blz::IkGoal::LeftHand).positionWeight, 1);
  EXPECT_EQ(g.animator->ikTarget(blz::IkGoal::LeftFoot).positionWeight, 1);
}

TEST(EnemyCloth, DressesEveryGarmentInOneOfItsMaterials) {
  MissionRig rig;
  SceneObject& person = rig.object("Person");
  auto& cloth = person.addComponent<EnemyCloth>();
  cloth.clothMaterials.resize(3);
  cloth.clothMaterials[0].color = {1, 0, 0, 1};
  cloth.clothMaterials[1].color = {0, 1, 0, 1};
  cloth.clothMaterials[2].color = {0, 0, 1, 1};
  for (const char* part : {"Shirt", "Sleeve"})
    cloth.Garments.push_back(&rig.object(part, true, &person).addComponent<blz::MeshRenderer>());
  rig.engine.runFrame();
  // The choice is random, so the test checks that the garments agree and that the colour is one of
  // the three, not which one.
  const blz::Color worn = cloth.Garments[0]->material.color;
  EXPECT_EQ(cloth.Garments[1]->material.color, worn);
  EXPECT_TRUE(worn == cloth.clothMaterials[0].color || worn == cloth.clothMaterials[1].color ||
              worn == cloth.clothMaterials[2].color);
}

}  // namespace
}  // namespace game::testing
