/*
 * Moves a character by explicit displacements against a wall, the ground and a trigger zone, and
 * checks both its position and the contacts logged on each side. The wall and ground tests run no
 * physics steps, so their contacts come from the move calls themselves.
 */
#include "ContactLog.h"
#include "PhysicsFixture.h"
#include "platform/physics/CharacterMover.h"

using blz::CharacterMover;

namespace {

class CharacterMoverTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    // This override hides the base version, which has to run before the objects are made.
    PhysicsFixture::SetUp();
    staticBox("Ground", glm::vec3(0, -0.5f, 0), glm::vec3(40, 1, 40));
    wallLog =
        &staticBox("Wall", glm::vec3(3, 1, 0), glm::vec3(1, 4, 20)).addComponent<ContactLog>();
    blz::SceneObject& o = engine.createObject("Walker");
    // Standing height is 1, so the walker starts 1 cm above the ground and sideways moves do not
    // touch it.
    o.setPosition(glm::vec3(0, 1.01f, 0));
    mover = &o.addComponent<CharacterMover>();
    log = &o.addComponent<ContactLog>();
  }
  CharacterMover* mover = nullptr;
  ContactLog* log = nullptr;
  ContactLog* wallLog = nullptr;
};

TEST_F(CharacterMoverTest, SlidesAlongAWallInsteadOfPassingThroughIt) {
  // Diagonally into the wall (its face at x = 2.5): the x part is stopped, the z part slides.
  for (int i = 0; i < 20; ++i) mover->move(glm::vec3(0.2f, 0, 0.2f));
  // The moves ask for 20 x 0.2 = 4 m on each axis. The wall ends the x part at 2.5 - 0.5 = 2, and
  // z gets its full 4.
  const glm::vec3 at = mover->object().position();
  EXPECT_NEAR(at.x, 2.0f, 0.05f);  // radius 0.5 from the face
  EXPECT_NEAR(at.z, 4.0f, 0.1f);
  EXPECT_NEAR(at.y, 1.01f, 1e-3f);
  // The walker keeps pressing on the wall for about half of the moves, yet the contact begins only
  // once.
  EXPECT_EQ(log->count("collisionEnter:Wall"), 1);
  EXPECT_EQ(wallLog->count("collisionEnter:Walker"), 1);
  mover->move(glm::vec3(-1, 0, 0));
  EXPECT_EQ(log->count("collisionLeave:Wall"), 1);
}

TEST_F(CharacterMoverTest, FallsOntoTheGroundAndStands) {
  CharacterMover::MoveResult result;
  // Asks for 1.5 m down with 1 cm free. The result kept is that of the last move, made while
  // already standing.
  for (int i = 0; i < 5; ++i) result = mover->move(glm::vec3(0, -0.3f, 0));
  EXPECT_TRUE(result.below);
  EXPECT_TRUE(mover->onGround());
  EXPECT_NEAR(mover->object().position().y, 1.0f, 0.03f);
  EXPECT_EQ(log->count("collisionEnter:Ground"), 1);
}

TEST_F(CharacterMoverTest, TriggersNoticeIt) {
  auto& zoneLog =
      staticBox("Zone", glm::vec3(0, 1, -3), glm::vec3(2), true).addComponent<ContactLog>();
  // Covers 6 m, through the zone between z = -2 and -4 and well out the far side, with a physics
  // step after each move.
  for (int i = 0; i < 30; ++i) {
    mover->move(glm::vec3(0, 0, -0.2f));
    runSteps(1);
  }
  EXPECT_EQ(zoneLog.count("triggerEnter:Walker"), 1);
  EXPECT_EQ(zoneLog.count("triggerLeave:Walker"), 1);
}

}  // namespace
