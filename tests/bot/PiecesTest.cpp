// The bot's small pieces: aiming the cannon, noticing a stuck truck, the closing line, and the
// beginner's way off the screen and unsteady hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bot/AutoplayResult.h"
#include "bot/CannonAim.h"
#include "bot/NoviceHands.h"
#include "bot/SeenWay.h"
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
  r.heartsLeft = 1;
  EXPECT_EQ(r.line(),
            "level 9 completed: no clock, cash 5 -> 105, simulated 300.1 s, 1 heart left");
  r.heartsLeft = 0;
  EXPECT_EQ(r.line(),
            "level 9 completed: no clock, cash 5 -> 105, simulated 300.1 s, 0 hearts left");
}

TEST(SeenWayTest, JoinsTheRouteLineAtTheNearestMarkStillAhead) {
  const std::vector<glm::vec3> marks{{0, 0, 0}, {9, 0, 0}, {18, 0, 0}, {18, 0, 9}};
  const glm::vec3 zone{18, 0, 25};
  struct Case {
    const char* where;
    glm::vec3 truck;
    std::size_t firstMark;  // index of the first mark on the way after the truck itself
  };
  for (const Case& c :
       {Case{"before the line", {-10, 0, 0}, 0}, Case{"short of a mark", {6, 0, 1}, 1},
        Case{"just past a mark", {10, 0, -1}, 2},
        Case{"round the corner, past the last", {18, 0, 12}, 4},
        Case{"thrown off beside the line", {9, 0, -20}, 2}}) {
    const std::vector<glm::vec3> way = game::SeenWay::from({c.truck}, marks, zone);
    ASSERT_EQ(way.size(), 1 + marks.size() - c.firstMark + 1) << c.where;
    EXPECT_EQ(way.front(), c.truck) << c.where;
    EXPECT_EQ(way.back(), zone) << c.where;
    if (c.firstMark < marks.size()) {
      EXPECT_EQ(way[1], marks[c.firstMark]) << c.where;
    }
  }
  // No line on the screen: straight at the zone, as the arrow points.
  EXPECT_EQ(game::SeenWay::from({{5, 0, 5}}, {}, zone), (std::vector<glm::vec3>{{5, 0, 5}, zone}));
}

TEST(NoviceHandsTest, EveryDecisionArrivesAQuarterSecondLateAndTheSwayIsSeeded) {
  const double frame = 1.0 / 60;
  game::NoviceHands::Settings steady;
  steady.steerWander = 0;
  steady.pedalWander = 0;
  game::NoviceHands hands(1, steady);
  game::DriveCommand brake;
  brake.brake = 1;
  double firstBrakeAt = -1;
  for (int i = 0; i < 60; ++i) {
    const double now = i * frame;
    const game::DriveCommand out = hands.apply(i >= 30 ? brake : game::DriveCommand{}, now);
    if (out.brake > 0 && firstBrakeAt < 0) firstBrakeAt = now;
  }
  EXPECT_NEAR(firstBrakeAt, 0.75, frame / 2);
  hands.clear();
  EXPECT_EQ(hands.apply({}, 1.0).brake, 0) << "let go: nothing decided before comes through";

  // With the sway: the same seed sways the same, another seed otherwise; the wheel wanders
  // round what was meant and stays inside its lock.
  game::NoviceHands::Settings onAPad;
  onAPad.onKeys = false;
  auto sway = [&](std::uint64_t seed) {
    game::NoviceHands unsteady(seed, onAPad);
    std::vector<float> wheel;
    for (int i = 0; i < 600; ++i)
      wheel.push_back(unsteady.apply({0.5f, 0, 0.9f, false}, i * frame).steer);
    return wheel;
  };
  const std::vector<float> a = sway(7), b = sway(7), c = sway(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  float mean = 0;
  for (float w : a) {
    ASSERT_LE(std::abs(w), 1.0f);
    mean += w / static_cast<float>(a.size());
  }
  EXPECT_GT(mean, 0.5f) << "it steers where it meant to, give or take";
  EXPECT_LT(*std::min_element(a.begin() + 15, a.end()), 0.85f) << "and it does sway";
}

TEST(NoviceHandsTest, OnTheKeysEachControlIsDownOrUpAndNoKeyFlickers) {
  const double frame = 1.0 / 60;
  game::NoviceHands::Settings keys;
  keys.lateSeconds = 0;
  keys.steerWander = 0;
  keys.pedalWander = 0;
  game::NoviceHands hands(1, keys);
  // The wheel wanted at 0.6, 0.4, 0.6, ... every frame: the key goes down once and stays so
  // for a tap's length before it may come up.
  double lastChange = -1;
  float last = 0;
  for (int i = 0; i < 120; ++i) {
    const double now = i * frame;
    const game::DriveCommand out = hands.apply({0.55f, 0.2f, i % 2 ? 0.4f : 0.6f, false}, now);
    EXPECT_TRUE(out.steer == 0 || out.steer == 1) << out.steer;
    EXPECT_EQ(out.throttle, 1) << "more than half way: the key is down";
    EXPECT_EQ(out.brake, 0);
    if (out.steer != last) {
      if (lastChange >= 0) {
        EXPECT_GE(now - lastChange, keys.tapSeconds - 1e-9);
      }
      lastChange = now;
      last = out.steer;
    }
  }
  EXPECT_GE(lastChange, 0) << "the key did go down";
}

}  // namespace
