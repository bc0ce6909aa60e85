/*
 * Checks how knocks and cornering become sound, first as plain numbers and then on a driven truck.
 * The level tests feed thudFor and squealFor directly and compare volume and pitch. The fixture
 * tests hang two sound sources on the truck, drive it with the physics running, and read both the
 * component's measurements and what reached the sources.
 */
#include "platform/vehicle/VehicleSounds.h"

#include "TruckFixture.h"
#include "platform/audio/SoundSource.h"

using blz::VehicleSounds;

namespace {

TEST(VehicleSoundsLevelTest, KnocksThudLouderAndDeeperTheHarderTheyAre) {
  struct Case {
    float impulse;  // newton seconds
    float volume, pitch;
  };
  // Volume rises with the square root of the way from 3000 to 80000, pitch falls in a straight
  // line. At 22250 that way is 0.25, so volume is 0.25 + 0.75 * 0.5 = 0.625 and pitch 1.25 - 0.45
  // * 0.25 = 1.1375. Negative and NaN impulses must stay silent.
  const Case cases[] = {
      {0, 0, 1},        {2999, 0, 1},      {3000, 0.25f, 1.25f}, {22250, 0.625f, 1.1375f},
      {80000, 1, 0.8f}, {400000, 1, 0.8f}, {-5000, 0, 1},        {std::nanf(""), 0, 1},
  };
  for (const Case& c : cases) {
    const auto level = VehicleSounds::thudFor(c.impulse);
    EXPECT_NEAR(level.volume, c.volume, 1e-3f) << c.impulse;
    EXPECT_NEAR(level.pitch, c.pitch, 1e-3f) << c.impulse;
  }
}

TEST(VehicleSoundsLevelTest, TyresSquealOnlyInTurnsHarderThanATownJunctionEitherWay) {
  struct Case {
    float cornering;  // m/s² sideways
    float volume, pitch;
  };
  const Case cases[] = {
      {0, 0, 1},      {6.5f, 0, 1},  {-6.5f, 0, 1}, {9.25f, 0.5f, 1.025f}, {-9.25f, 0.5f, 1.025f},
      {12, 1, 1.15f}, {40, 1, 1.15f}};
  for (const Case& c : cases) {
    const auto level = VehicleSounds::squealFor(c.cornering);
    EXPECT_NEAR(level.volume, c.volume, 1e-3f) << c.cornering;
    EXPECT_NEAR(level.pitch, c.pitch, 1e-3f) << c.cornering;
  }
}

class VehicleSoundsTest : public TruckFixture {
 protected:
  void SetUp() override {
    TruckFixture::SetUp();
    sounds = &truck->addComponent<VehicleSounds>();
    knocks = &engine.createObject("Knocks", truck).addComponent<blz::SoundSource>();
    tyres = &engine.createObject("Tyres", truck).addComponent<blz::SoundSource>();
    sounds->impactSound = blz::Ref<blz::SoundSource>(knocks);
    sounds->skidSound = blz::Ref<blz::SoundSource>(tyres);
    // The wall tests count thuds from zero, so this second must pass without one.
    seconds(1);
  }
  // Drives flat out until the truck goes `kmh`, then lets go of the throttle.
  void reach(float kmh) {
    drive(1);
    // Gives up after 1800 frames without telling the caller, and runs no frame if the truck is
    // already that fast.
    for (int frame = 0; frame < 60 * 30 && vehicle->speedKmh() < kmh; ++frame) engine.runFrame();
    drive(0);
  }

  VehicleSounds* sounds = nullptr;
  blz::SoundSource* knocks = nullptr;
  blz::SoundSource* tyres = nullptr;
};

TEST_F(VehicleSoundsTest, AWallAtSpeedThudsOnceAsHardAsTheTruckWasGoing) {
  box("Wall", glm::vec3(0, 2, -45), glm::vec3(20, 4, 1));
  drive(1);
  float speed = 0;
  for (int frame = 0; frame < 60 * 20 && sounds->thuds() == 0; ++frame) {
    // Sampled before the frame runs, since after the hit the truck has already lost this speed.
    speed = speedMs();
    engine.runFrame();
  }
  drive(0);
  seconds(3);
  ASSERT_EQ(sounds->thuds(), 1) << "one knock, however many points touch";
  EXPECT_GT(speed * 3.6f, 30);
  EXPECT_NEAR(sounds->lastImpulse(), vehicle->mass * speed, 0.35f * vehicle->mass * speed);
  // By the curve above, a volume over 0.8 takes an impulse of about 44400, and a pitch under 1
  // about 45800.
  EXPECT_GT(knocks->volume, 0.8f);
  EXPECT_LT(knocks->pitch, 1.0f);
}

TEST_F(VehicleSoundsTest, ANudgeAtWalkingPaceMakesNoSound) {
  box("Wall", glm::vec3(0, 2, -8), glm::vec3(20, 4, 1));
  reach(1.2f);
  seconds(6);
  EXPECT_EQ(sounds->thuds(), 0);
}

TEST_F(VehicleSoundsTest, AHardTurnAtSpeedSquealsAndAJunctionOrStraightDrivingDoesNot) {
  const auto mostCornering = [&](float kmh, float steer) {
    reach(kmh);
    float most = 0;
    vehicle->setBotInput({0.3f, 0, steer, false});
    // Keeps the peak of either direction, because cornering changes as the truck's speed does.
    for (int frame = 0; frame < 90; ++frame) {
      engine.runFrame();
      most = std::max(most, std::abs(sounds->cornering()));
    }
    return most;
  };
  EXPECT_LT(mostCornering(50, 0), 0.5f) << "straight ahead";
  EXPECT_FALSE(tyres->isPlaying());
  EXPECT_LT(mostCornering(20, 0.6f), VehicleSounds::kQuietCornering) << "a junction at 20";
  EXPECT_GT(mostCornering(55, 1), VehicleSounds::kQuietCornering + 2) << "full lock at 55";
  EXPECT_GT(tyres->volume, 0.0f);
  drive(0, 0, 1);
  seconds(6);  // stopped: the squeal dies away
  EXPECT_LT(std::abs(sounds->cornering()), 0.1f);
  EXPECT_FALSE(tyres->isPlaying());
}

}  // namespace
