// The fire truck against the city's lamp posts on a real level: driven along the pavement into
// one, by the corner where a truck that runs wide out of level 2's second turn lands, it is
// never left pinned there, but freed and on its way past.
#include <gtest/gtest.h>

#include <cmath>

#include "GamePlayFlow.h"
#include "platform/vehicle/VehicleController.h"

namespace {

class StreetPropsScenario : public GamePlayFlow {};

TEST_F(StreetPropsScenario, ATruckDrivenIntoALampPostAlongThePavementGetsPastIt) {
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
  const glm::vec3 post = run.object("City/StreetProps/Lamp022").position();
  for (const Approach& a :
       {Approach{90, 0, 6, 0}, Approach{90, 0.6f, 10, 0}, Approach{90, -0.8f, 4, 0},
        Approach{100, 0.2f, 8, 0}, Approach{80, -0.3f, 8, 0.2f}}) {
    SCOPED_TRACE(testing::Message() << "yaw " << a.yaw << ", aside " << a.aside);
    const glm::vec3 forward(-std::sin(glm::radians(a.yaw)), 0, -std::cos(glm::radians(a.yaw)));
    const glm::vec3 right(-forward.z, 0, forward.x);
    const glm::vec3 from = post * glm::vec3(1, 0, 1) - forward * 12.0f - right * a.aside;
    truck().setPose({from.x, 0.4f, from.z}, blz::quatFromEuler({0, a.yaw, 0}));
    body.setAngularVelocity(glm::vec3(0));
    body.setVelocity(forward * a.speed);
    vehicle.setBotInput({1, 0, a.steer, false});
    bool past = false;
    for (int frame = 0; frame < 60 * 8 && !past; ++frame) {
      run.frames(1);
      past = glm::dot(truck().position() - post, forward) > 6;
    }
    EXPECT_TRUE(past) << "held at " << truck().position().x << ", " << truck().position().z;
    vehicle.clearBotInput();
  }
}

}  // namespace
