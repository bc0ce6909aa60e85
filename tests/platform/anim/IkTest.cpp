/*
 * Checks two-bone inverse kinematics on a small arm built in code. Each frame the enabled Animator
 * calls onIkPass on the Reacher beside it, which hands back the goal, rotation and weights that
 * the test stored in its fields. The arm is then bent, and the test reads the hand's world
 * transform. The animator has no states, so the hanging pose is what the weights blend from.
 */
#include "AnimTestFixture.h"

namespace blz {
namespace {

// Puts the right hand's goal where the test says, from the IK pass as game code does.
class Reacher : public Behaviour {
 public:
  void onIkPass(int layer) override {
    ++passes;
    lastLayer = layer;
    auto* animator = object().component<Animator>();
    animator->setIkPosition(IkGoal::RightHand, goal);
    animator->setIkPositionWeight(IkGoal::RightHand, weight);
    animator->setIkRotation(IkGoal::RightHand, turn);
    animator->setIkRotationWeight(IkGoal::RightHand, weight);
  }
  glm::vec3 goal{0};
  glm::quat turn{1, 0, 0, 0};
  float weight = 1;
  int passes = 0;
  int lastLayer = -1;
};

// An arm hanging straight down from a shoulder at (0, 2, 0): two bones of 1 m.
struct IkTest : AnimTest {
  void SetUp() override {
    AnimTest::SetUp();
    auto& body = engine.createObject("Body");
    auto& shoulder = engine.createObject("Shoulder", &body);
    shoulder.setLocalPosition({0, 2, 0});
    auto& elbow = engine.createObject("Elbow", &shoulder);
    elbow.setLocalPosition({0, -1, 0});
    hand = &engine.createObject("Hand", &elbow);
    hand->setLocalPosition({0, -1, 0});
    animator = &body.addComponent<Animator>();
    // The bones are named by their paths below Body, the object that holds the Animator, not by
    // bare object names.
    animator->ikChains = {{IkGoal::RightHand, "Shoulder", "Shoulder/Elbow", "Shoulder/Elbow/Hand"}};
    reacher = &body.addComponent<Reacher>();
  }
  SceneObject* hand = nullptr;
  Animator* animator = nullptr;
  Reacher* reacher = nullptr;
};

TEST_F(IkTest, TheHandReachesItsGoalAsFarAsTheArmAllows) {
  struct Case {
    glm::vec3 goal;
    float weight;
    glm::vec3 hand;
  };
  // The arm is 2 m long, so a goal 3 m from the shoulder at (0, 2, 0) leaves the hand at (2, 2,
  // 0). Weight 0.5 goes half way from the hanging hand at the origin, not from where the previous
  // case left it: (1, 1, 0) gives (0.5, 0.5, 0).
  for (const Case& c : {Case{{1, 1, 0}, 1, {1, 1, 0}}, Case{{0.5f, 2, 1}, 1, {0.5f, 2, 1}},
                        Case{{3, 2, 0}, 1, {2, 2, 0}},  // out of reach: stretched towards it
                        Case{{1, 1, 0}, 0.5f, {0.5f, 0.5f, 0}}, Case{{1, 1, 0}, 0, {0, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << "goal " << c.goal.x << "," << c.goal.y << "," << c.goal.z
                                    << " weight " << c.weight);
    reacher->goal = c.goal;
    reacher->weight = c.weight;
    engine.runFrame();
    EXPECT_LT(glm::distance(hand->position(), c.hand), 1e-3f);
  }
  // One pass for each of the five frames, including the one whose weight is 0.
  EXPECT_EQ(reacher->passes, 5);
  EXPECT_EQ(reacher->lastLayer, 0);
}

TEST_F(IkTest, RotationGoalTurnsTheHandAndDisabledMachinesSkipThePass) {
  reacher->goal = {1, 1, 0};
  reacher->turn = quatFromEuler({0, 90, 0});
  engine.runFrame();
  EXPECT_LT(degreesBetween(hand->rotation(), reacher->turn), 0.1f);
  EXPECT_EQ(animator->ikTarget(IkGoal::RightHand).positionWeight, 1);

  animator->setEnabled(false);
  engine.runFrames(3);
  // The single pass is from the frame before the animator was disabled.
  EXPECT_EQ(reacher->passes, 1);
}

}  // namespace
}  // namespace blz
