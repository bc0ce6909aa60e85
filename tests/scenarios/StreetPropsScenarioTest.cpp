// The fire truck against the city's lamp posts on a real level: driven along the pavement into
// one, by the corner where a truck that runs wide out of level 2's second turn lands, it is
// never left pinned there between the post and the building, but on its way past.
#include <gtest/gtest.h>

#include <cmath>

#include "GamePlayFlow.h"
#include "platform/vehicle/VehicleController.h"

namespace {

class StreetPropsScenario : public GamePlayFlow {};

TEST_F(StreetPropsScenario, ALampPostDrivenIntoGivesWayAndTheOthersStand) {
  struct Approach {
    float yaw;    // 90 faces -x, along the pavement; more turns it towards the buildings
    float aside;  // the post's place across the truck's path, metres to its right
    float speed;  // m/s
    float steer;  // held with the throttle, positive to the right (towards the road)
  };
  start(2);
  answerTheCall();
  auto& body = *truck().component<blz::RigidBody>();
  auto& vehicle = *blz::VehicleController::of(truck());
  blz::SceneObject& lamp = run.object("City/StreetProps/Lamp022");
  auto& lampBody = *lamp.component<blz::RigidBody>();
  const glm::vec3 post = lamp.position();
  run.seconds(3);
  EXPECT_GT(lamp.up().y, 0.999f) << "stands by itself";
  // Square on, a little aside, at an angle, and squeezed between the post and the building
  // with the wheel turned towards the road.
  for (const Approach& a :
       {Approach{90, 0, 6, 0}, Approach{90, 0.6f, 10, 0}, Approach{90, -0.8f, 4, 0},
        Approach{100, 0.2f, 8, 0}, Approach{80, -0.3f, 8, 0.2f}, Approach{95, 1.1f, 3, 0.6f}}) {
    SCOPED_TRACE(testing::Message() << "yaw " << a.yaw << ", aside " << a.aside);
    lamp.setActive(false);  // put back, standing fixed until the truck runs into it
    lamp.setPose(post, glm::quat(1, 0, 0, 0));
    lamp.setActive(true);
    lampBody.setVelocity(glm::vec3(0));
    lampBody.setAngularVelocity(glm::vec3(0));
    const glm::vec3 forward(-std::sin(glm::radians(a.yaw)), 0, -std::cos(glm::radians(a.yaw)));
    const glm::vec3 right(-forward.z, 0, forward.x);
    const glm::vec3 from = post * glm::vec3(1, 0, 1) - forward * 12.0f - right * a.aside;
    truck().setPose({from.x, 0.4f, from.z}, blz::quatFromEuler({0, a.yaw, 0}));
    body.setAngularVelocity(glm::vec3(0));
    body.setVelocity(forward * a.speed);
    vehicle.setBotInput({1, 0, a.steer, false});
    // Pinned, it would stand, or only go to and fro by the stuck watch's back-off.
    float travelled = 0;
    for (int frame = 0; frame < 60 * 8 && travelled < 25; ++frame) {
      const glm::vec3 before = truck().position();
      run.frames(1);
      travelled += glm::length((truck().position() - before) * glm::vec3(1, 0, 1));
    }
    EXPECT_GE(travelled, 25) << "held at " << truck().position().x << ", " << truck().position().z;
    vehicle.clearBotInput();
  }
  EXPECT_GT(run.object("City/StreetProps/Lamp120").up().y, 0.999f) << "one nobody hit";
}

}  // namespace
