#include "PhysicsFixture.h"
#include "platform/physics/GivesWay.h"

namespace {

class GivesWayTest : public PhysicsFixture {};

// A post that gives way stands fixed against anything but what is tagged to knock it over,
// which sets it free to be pushed aside; a moment later it is gone.
TEST_F(GivesWayTest, StandsUntilWhatItGivesWayToRunsIntoIt) {
  staticBox("Ground", glm::vec3(0, -0.5f, 0), glm::vec3(100, 1, 100));
  blz::RigidBody& post = body("Post", glm::vec3(0, 2.5f, 0), glm::vec3(0.2f, 5, 0.2f));
  post.mass = 150;
  post.movedByCode = true;
  post.object().addComponent<blz::GivesWay>();

  blz::RigidBody& crate = body("Crate", glm::vec3(-3, 0.5f, 0));
  crate.mass = 500;
  crate.setVelocity(glm::vec3(6, 0, 0));
  runSteps(60);
  EXPECT_TRUE(post.movedByCode);
  EXPECT_NEAR(post.object().position().x, 0, 1e-4f) << "an untagged crate leaves it standing";

  blz::RigidBody& truck = body("Truck", glm::vec3(0, 0.5f, 4), glm::vec3(2, 1, 2));
  truck.object().setTag("Player");
  truck.mass = 8000;
  truck.setVelocity(glm::vec3(0, 0, -6));
  runSteps(60);
  EXPECT_FALSE(post.movedByCode);
  EXPECT_LT(post.object().position().z, -0.05f) << "pushed aside";
  runSteps(60);
  EXPECT_FALSE(post.object().activeFlag()) << "cleared away, nothing left under the wheels";
}

}  // namespace
