// The bot's small pieces: aiming the cannon, noticing a stuck truck, the closing line.
#include <gtest/gtest.h>

#include "bot/AutoplayResult.h"
#include "bot/CannonAim.h"
#include "bot/StuckWatch.h"

namespace {

using game::CannonAim;

TEST(CannonAimTest, YawToTargetIsPositiveToTheLeftLikeAnObjectsYaw) {
  const glm::vec3 at{10, 3, 10}, north{0, 0, -1};
  struct Case {
    glm::vec3 target;
    float yaw;
  };
  for (const Case& c : {Case{{10, 0, 0}, 0}, Case{{0, 9, 10}, 90}, Case{{20, 0, 10}, -90},
                        Case{{0, 0, 0}, 45}, Case{{20, 0, 20}, -135}})
    EXPECT_NEAR(CannonAim::yawToTarget(at, north, c.target), c.yaw, 1e-3)
        << c.target.x << "," << c.target.z;
  // A cannon facing east: a fire to the north is 90 degrees to its left.
  EXPECT_NEAR(CannonAim::yawToTarget(at, {1, -0.2f, 0}, {10, 0, 0}), 90, 1e-3);
  // Straight above or on the cannon: nothing to turn.
  EXPECT_EQ(CannonAim::yawToTarget(at, north, {10, 20, 10}), 0);
}

TEST(CannonAimTest, ControlPushesTheRightWayEasesOffAndLetsGoOnTarget) {
  EXPECT_EQ(CannonAim::control(1.5f), 0);
  EXPECT_EQ(CannonAim::control(-1.5f), 0);
  EXPECT_EQ(CannonAim::control(90), 1);
  EXPECT_EQ(CannonAim::control(-90), -1);
  EXPECT_NEAR(CannonAim::control(7.5f), 0.5f, 1e-6);
  EXPECT_NEAR(CannonAim::control(-2.5f), -0.3f, 1e-6);
}

TEST(StuckWatchTest, StuckOnlyAfterAWindowOfTryingWithoutProgress) {
  game::StuckWatch watch;
  watch.restart({0, 0, 0});
  const float frame = 1.0f / 60;
  // Crawling 1 m/s is progress.
  glm::vec3 p{0, 0, 0};
  for (int i = 0; i < 400; ++i) {
    p.x += frame;
    watch.update(frame, p, true);
    ASSERT_FALSE(watch.stuck()) << i;
  }
  // Standing still while only waiting is not being stuck.
  for (int i = 0; i < 400; ++i) watch.update(frame, p, false);
  EXPECT_FALSE(watch.stuck());
  // Pushing against a wall for one full window is.
  for (int i = 0; i < 190; ++i) watch.update(frame, p, true);
  EXPECT_TRUE(watch.stuck());
  watch.restart(p);
  EXPECT_FALSE(watch.stuck());
}

TEST(AutoplayResultTest, OneLineForEachOutcome) {
  game::AutoplayResult r{1, true, "", true, 41.24f, 0, 112, 178.42};
  EXPECT_EQ(r.line(), "level 1 completed: 41.2 s left, cash 0 -> 112, simulated 178.4 s");
  EXPECT_EQ(r.exitStatus(), 0);
  r = {3, false, "time over", true, -0.01f, 112, 112, 131};
  EXPECT_EQ(r.line(), "level 3 failed (time over): 0.0 s left, cash 112 -> 112, simulated 131.0 s");
  EXPECT_EQ(r.exitStatus(), 1);
  r = {9, true, "", false, 0, 5, 105, 300.05};
  EXPECT_EQ(r.line(), "level 9 completed: no clock, cash 5 -> 105, simulated 300.1 s");
}

}  // namespace
