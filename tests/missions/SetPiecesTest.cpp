/*
 * Exercises the scripted scenery: a tilting bin, two dump yard truck swaps, a falling garbage bag
 * and a ceiling crane. Small fixtures wire a component to plain objects, and the tests then call
 * its contact handler or setter and run the engine past the expected delay. The contact tests
 * depend on tags and on which truck the game manager holds, so these are set before the contact.
 * Delayed effects are checked on both sides of their moment, and log lines are counted to show
 * that something happened once or not at all.
 */
#include <gtest/gtest.h>

#include "missions/CeilingCraneController.h"
#include "missions/DumpYardAnimationController.h"
#include "missions/DumpyardAnimationControl.h"
#include "missions/MissionRig.h"
#include "missions/Throw_Garbage_CutScene.h"
#include "missions/TiltBin.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundClip.h"

namespace game::testing {
namespace {

using blz::SceneObject;

// Compares whole lines, so a longer line that merely includes the text is not counted. This lets a
// test demand exactly one or none.
int logged(const std::string& line) {
  const auto texts = blz::Log::texts();
  return static_cast<int>(std::count(texts.begin(), texts.end(), line));
}

// A bin whose lid animator starts disabled, so enabling it is the sign of a tilt. The bumper is a
// child of the truck with its own tag, which lets a test touch with the cab or with the bumper.
struct Bin {
  explicit Bin(MissionRig& rig) {
    SceneObject& bin = rig.object("Bin");
    tilt = &rig.object("Lid", true, &bin).addComponent<blz::Animator>();
    tilt->setEnabled(false);
    sound = &bin.addComponent<blz::SoundSource>();
    // One channel of 44100 zero samples at 44100 a second gives one second of silence, long enough
    // for isPlaying to be seen without loading a sound file.
    sound->clip = {
        "bin", std::make_shared<blz::SoundClip>("bin", std::vector<float>(44100, 0.f), 1, 44100)};
    bin_ = &bin.addComponent<TiltBin>();
    bin_->TiltingBin = tilt;
    bin_->GarbageLoadingSound = sound;
    bumper = &rig.object("Bumper", true, rig.truck);
    bumper->setTag("Temp_Truck");
  }
  TiltBin* bin_;
  blz::Animator* tilt;
  blz::SoundSource* sound;
  SceneObject* bumper;
};

// The tag of the touching object decides whether the bin tilts: the truck itself carries "Player"
// and is ignored, its "Temp_Truck" child is accepted.
TEST(TiltBin, TheYellowTrucksBumperTiltsItWithTheLoadingSound) {
  MissionRig rig;
  rig.manager->Yellow_Truck = rig.truck;
  Bin bin(rig);
  bin.bin_->onCollisionEnter(touching(*rig.truck));  // the cab, not the bumper
  EXPECT_FALSE(bin.tilt->enabled());
  bin.bin_->onCollisionEnter(touching(*bin.bumper));
  EXPECT_TRUE(bin.tilt->enabled());
  EXPECT_TRUE(bin.sound->isPlaying());
  EXPECT_EQ(logged("Sound Playing"), 1);
}

TEST(TiltBin, TheGreenTruckTiltsItSilently) {
  MissionRig rig;
  // The yellow truck exists but is inactive, and the player's truck is the green one. The bin
  // still tilts, but neither the sound nor its log line follows.
  rig.manager->Yellow_Truck = &rig.object("Yellow_Truck", false);
  rig.manager->Green_Truck = rig.truck;
  Bin bin(rig);
  bin.bin_->onCollisionEnter(touching(*bin.bumper));
  EXPECT_TRUE(bin.tilt->enabled());
  EXPECT_FALSE(bin.sound->isPlaying());
  EXPECT_EQ(logged("Sound Playing"), 0);
}

// The cab is a tagged collider under the truck, so the object touched and the body that owns it
// differ. The constructor ends with the frame on which the yard hides its fade panel.
struct DumpYard {
  explicit DumpYard(MissionRig& rig) {
    yard = &rig.object("DumpYard").addComponent<DumpyardAnimationControl>();
    yard->FadePanel = &rig.object("Fade");
    yard->Camera = &rig.object("DriveCamera");
    yard->AnimatedTruck = &rig.object("AnimatedTruck", false);
    yard->ControllerButtons = &rig.object("Controls");
    yard->Hud = rig.manager->hud;
    yard->MapView = &rig.object("Map");
    yard->Stop = &rig.object("StopSign");
    yard->Particles = &rig.object("Dust");
    cab = &rig.object("Cab", true, rig.truck);
    cab->setTag("Player");
    rig.engine.runFrame();
  }
  // Sets the collider and the body separately, because touching() makes them the same object. The
  // swap must hide the whole truck, not just the cab that made contact.
  void touchedBy(SceneObject& collider, SceneObject& body) {
    blz::Contact c = touching(collider);
    c.otherBody = &body;
    yard->onCollisionEnter(c);
  }
  DumpyardAnimationControl* yard;
  SceneObject* cab;
};

// The completion comes 13 s after the first touch. The second touch is at 1 s; the level still
// plays at 12.9 s and is complete at 13.1 s, so the second touch neither restarted the wait nor,
// as the last check shows, left another one pending.
TEST(DumpyardAnimationControl, TheTruckGivesWayToTheAnimatedOneAndTheLevelCompletesOnce) {
  MissionRig rig;
  DumpYard d(rig);
  rig.manager->gameStatus = GameStatus::GamePlaying;
  EXPECT_FALSE(d.yard->FadePanel->activeFlag()) << "hidden on the first frame";

  d.touchedBy(*d.cab, *rig.truck);
  rig.engine.runFor(1);
  d.touchedBy(*d.cab, *rig.truck);  // a second collider of the same truck, a moment later
  EXPECT_TRUE(d.yard->FadePanel->activeFlag());
  EXPECT_FALSE(rig.truck->activeFlag());
  EXPECT_FALSE(d.yard->Camera->activeFlag());
  EXPECT_TRUE(d.yard->AnimatedTruck->activeFlag());
  EXPECT_FALSE(d.yard->ControllerButtons->activeFlag());
  EXPECT_FALSE(d.yard->Hud->activeFlag());
  EXPECT_FALSE(d.yard->MapView->activeFlag());
  // The stop sign is hidden by scale, so its active flag would not show the change.
  EXPECT_EQ(d.yard->Stop->scaleInParent(), glm::vec3(0));
  EXPECT_FALSE(d.yard->Particles->activeFlag());

  rig.engine.runFor(11.9);
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::GamePlaying);
  rig.engine.runFor(0.2);
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::LevelComplete);
  EXPECT_TRUE(rig.manager->IsCompleted);
  EXPECT_FALSE(d.yard->isCallPending("wait")) << "the two touches scheduled one completion";
}

// The swap depends on who touches, the completion on the game status. After 14 s, past the 13 s
// wait, GameOver must still stand and IsCompleted must stay false.
TEST(DumpyardAnimationControl, AfterTheLevelHasEndedTheSwapStillPlaysButCompletesNothing) {
  MissionRig rig;
  DumpYard d(rig);
  rig.manager->gameStatus = GameStatus::GameOver;
  blz::Contact wrong = touching(rig.object("Litter"));
  d.yard->onCollisionEnter(wrong);
  EXPECT_FALSE(d.yard->AnimatedTruck->activeFlag()) << "only the player's truck";
  d.touchedBy(*d.cab, *rig.truck);
  EXPECT_TRUE(d.yard->AnimatedTruck->activeFlag());
  rig.engine.runFor(14);
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::GameOver);
  EXPECT_FALSE(rig.manager->IsCompleted);
}

// This gate makes the same swap but schedules no completion; 15 s is longer than the other yard's
// wait, so a completion on that delay would show.
TEST(DumpYardAnimationController, SwapsTheTrucksWithoutEndingTheLevel) {
  MissionRig rig;
  rig.manager->gameStatus = GameStatus::GamePlaying;
  auto& gate = rig.object("Gate").addComponent<DumpYardAnimationController>();
  gate.Camera = &rig.object("DriveCamera");
  gate.AnimatedTruck = &rig.object("AnimatedTruck", false);
  blz::Contact c = touching(*rig.truck);
  rig.truck->setTag("Player");
  gate.onCollisionEnter(c);
  EXPECT_FALSE(rig.truck->activeFlag());
  EXPECT_FALSE(gate.Camera->activeFlag());
  EXPECT_TRUE(gate.AnimatedTruck->activeFlag());
  rig.engine.runFor(15);
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::GamePlaying);
}

TEST(Throw_Garbage_CutScene, TheBagShowsAfterItsDelayFallsFreeAndGoesTenSecondsLater) {
  MissionRig rig;
  SceneObject& crane = rig.object("Crane");
  crane.setPosition({4, 6, 0});
  // The bag has no position of its own, so its world position is the crane's, (4, 6, 0). Detaching
  // must turn that into its own position, or it would jump to the origin.
  SceneObject& bag = rig.object("Bag", false, &crane);
  auto& scene = rig.object("CutScene").addComponent<Throw_Garbage_CutScene>();
  scene.Garbage = &bag;
  scene.delay = 2;
  // A Ref tests false once its object is destroyed, whereas the plain reference `bag` must not be
  // used after that.
  blz::Ref<SceneObject> watch = &bag;
  rig.engine.runFor(1.95);
  EXPECT_FALSE(bag.activeFlag());
  rig.engine.runFor(0.1);
  EXPECT_TRUE(bag.activeInScene());
  EXPECT_EQ(bag.parent(), nullptr);
  EXPECT_EQ(bag.position(), glm::vec3(4, 6, 0)) << "keeps its world pose";
  // Running 11.9 s more reaches 13.95 s, with the bag still there; the next 0.1 s takes it to
  // 14.05 s, when it is gone.
  rig.engine.runFor(11.9);
  EXPECT_TRUE(watch);
  rig.engine.runFor(0.1);
  EXPECT_FALSE(watch) << "gone 14 s after the start";
}

TEST(CeilingCraneController, HoldsTheMagnetAndRailWithinTheirLimits) {
  // Angles beyond a full turn are brought back by 360 before clamping: 420 becomes 60 and is kept,
  // where clamping alone would give 80; -400 becomes -40 and then -20. A value on the limit, 80,
  // is unchanged.
  const struct {
    float angle, expected;
  } cases[] = {{100, 80}, {-50, -20}, {30, 30}, {-400, -20}, {420, 60}, {80, 80}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(CeilingCraneController::ClampAngle(c.angle, -20, 80), c.expected) << c.angle;

  MissionRig rig;
  auto& crane = rig.object("Crane").addComponent<CeilingCraneController>();
  crane.Magent = &rig.object("Magnet", true, &crane.object());
  crane.SlidingRail = &rig.object("Rail", true, &crane.object());
  rig.engine.runFrame();
  EXPECT_EQ(CeilingCraneController::instance.get(), &crane);
  // The requested position is applied on the next frame with x held to -20 to 80: 95 gives 80 and,
  // below, -35 gives -20. The y and z values pass through, and the rail stays where it was.
  crane.setMagnetCoordinates({95, 3, 1});
  rig.engine.runFrame();
  EXPECT_EQ(crane.Magent->localPosition(), glm::vec3(80, 3, 1));
  crane.setMagnetCoordinates({-35, 3, 1});
  rig.engine.runFrame();
  EXPECT_EQ(crane.Magent->localPosition(), glm::vec3(-20, 3, 1));
  EXPECT_EQ(crane.SlidingRail->localPosition(), glm::vec3(0));
}

}  // namespace
}  // namespace game::testing
