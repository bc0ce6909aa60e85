/*
 * Checks what the truck's contacts cost the player by calling the contact handlers directly and
 * then reading hearts, game status, drag and on-screen texts. Apart from the braking test, the
 * tests build a MissionRig and then a Hearts on it, which wires CheckTriggers to the truck and
 * runs the first frame. A solid contact with a "LevelFail" object takes one heart, while entering
 * a trigger with the same tag ends the level at once. Between contacts the engine is run to just
 * before or just after a limit, which pins down the timing from both sides.
 */
#include <gtest/gtest.h>

#include "MissionRig.h"
#include "missions/CheckTriggers.h"
#include "missions/CrashFeedback.h"
#include "missions/HazardName.h"
#include "missions/Stop_Truck.h"
#include "platform/ui/Text.h"

namespace game::testing {
namespace {

using blz::SceneObject;

// CheckTriggers on the rig's truck, with three heart icons and one solid hazard. The constructor
// runs a frame and sets GamePlaying only afterwards, so a test starts in play whatever that frame
// did to the status. Anything that must be in place for the first frame has to be created before
// this.
struct Hearts {
  explicit Hearts(MissionRig& rig) {
    checks = &rig.truck->addComponent<CheckTriggers>();
    checks->Camera = &rig.object("TruckCamera", false);
    checks->GetLife = &rig.object("GetLife");
    for (int i = 0; i < 3; ++i) checks->Hearts.push_back(&rig.object("Heart " + std::to_string(i)));
    hazard = &rig.object("Barrier");
    hazard->setTag("LevelFail");
    rig.engine.runFrame();
    rig.manager->gameStatus = GameStatus::GamePlaying;
  }
  void crash() { checks->onCollisionEnter(touching(*hazard)); }
  bool heartShown(int i) const { return checks->Hearts[static_cast<std::size_t>(i)]->activeFlag(); }

  CheckTriggers* checks;
  SceneObject* hazard;
};

// The counter goes 3, 2, 1 and the next counted crash ends the game. The window is bracketed: a
// crash 2.9 s after the first is ignored, one at 3.1 s counts. The ignored crash must not restart
// the window, or the one 0.2 s after it would be ignored too.
TEST(Hazards, EachHeartLossOpensAThreeSecondWindow) {
  MissionRig rig;
  Hearts hearts(rig);
  EXPECT_TRUE(hearts.checks->Camera->activeFlag());
  EXPECT_FALSE(hearts.checks->GetLife->activeFlag());

  SceneObject& kerb = rig.object("Kerb");
  hearts.checks->onCollisionEnter(touching(kerb));
  EXPECT_EQ(hearts.checks->HealthCounter, 3);  // only "LevelFail" objects cost hearts

  hearts.crash();
  EXPECT_EQ(hearts.checks->HealthCounter, 2);
  EXPECT_FALSE(hearts.heartShown(0));
  EXPECT_TRUE(blz::Log::contains("2"));
  rig.engine.runFor(2.9);
  hearts.crash();  // inside the window: ignored
  EXPECT_EQ(hearts.checks->HealthCounter, 2);

  rig.engine.runFor(0.2);
  hearts.crash();
  EXPECT_EQ(hearts.checks->HealthCounter, 1);
  EXPECT_FALSE(hearts.heartShown(1));
  // GetLife appears when one heart is left and goes again when that one is lost.
  EXPECT_TRUE(hearts.checks->GetLife->activeFlag());

  rig.engine.runFor(3.1);
  hearts.crash();
  EXPECT_FALSE(hearts.checks->GetLife->activeFlag());
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::GameOver);
}

// With one heart left a crash asks for game over, but the status stays at Pause and the counter
// stays at 1.
TEST(Hazards, LastHeartOutsidePlayIsIgnoredByTheController) {
  MissionRig rig;
  Hearts hearts(rig);
  hearts.checks->HealthCounter = 1;
  rig.manager->gameStatus = GameStatus::Pause;  // the truck held during an incident view
  hearts.crash();
  EXPECT_FALSE(hearts.checks->GetLife->activeFlag());
  EXPECT_EQ(hearts.checks->HealthCounter, 1);
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::Pause);

  hearts.checks->HealthCounter = 5;  // outside 1 to 3: nothing happens
  hearts.crash();
  EXPECT_EQ(hearts.checks->HealthCounter, 5);
}

// A trigger skips the heart-by-heart path: the three icons go together and the counter drops
// straight to 1, its last-heart value. The drag of 100 holds the truck where it failed.
TEST(Hazards, FailZoneFailsAtOnceWithAllHearts) {
  MissionRig rig;
  Hearts hearts(rig);
  SceneObject& zone = rig.object("FailZone");
  zone.setTag("LevelFail");
  hearts.checks->onTriggerEnter(touching(zone));
  EXPECT_EQ(hearts.checks->HealthCounter, 1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(hearts.heartShown(i));
  EXPECT_EQ(rig.body->drag, 100);
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::GameOver);
}

TEST(Hazards, CompletionZoneCompletesTheLevel) {
  MissionRig rig;
  Hearts hearts(rig);
  SceneObject& finish = rig.object("Finish");
  finish.setTag("LevelComplete");
  hearts.checks->onTriggerEnter(touching(finish));
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::LevelComplete);
}

// The HUD names what cost each heart for a moment, and the failure card names why the level
// was lost: the last heart, a fail zone or the clock.
TEST(Hazards, EachLostHeartAndTheFailureSayWhatItWas) {
  MissionRig rig;
  auto& feedback = rig.object("Feedback").addComponent<CrashFeedback>();
  feedback.notice = &rig.object("Notice", false).addComponent<blz::Text>();
  rig.manager->FailReasonText = &rig.object("Reason").addComponent<blz::Text>();
  // Built after the notice and the reason text, because its constructor runs the first frame.
  Hearts hearts(rig);
  hearts.hazard->addComponent<HazardName>().Name = "the barrier";
  SceneObject& person = rig.object("Onlooker");
  // The tag sits on the child and the name on its parent, so the name has to be looked up the
  // hierarchy from the collider that was touched.
  SceneObject& hitbox = rig.object("Hitbox", true, &person);
  hitbox.setTag("LevelFail");
  person.addComponent<HazardName>().Name = "a pedestrian";
  const auto noticeShown = [&] { return feedback.notice->object().activeFlag(); };
  EXPECT_FALSE(noticeShown());

  hearts.crash();
  EXPECT_TRUE(noticeShown());
  EXPECT_EQ(feedback.notice->text(), "Hit the barrier  −1 ♥");
  rig.engine.runFor(2.2);
  EXPECT_FALSE(noticeShown());
  // Brings the time since the last crash to 3.2 s, past the three-second window, so the next
  // contact counts.
  rig.engine.runFor(1);
  hearts.checks->onCollisionEnter(touching(hitbox));  // named by the hitbox's parent
  EXPECT_EQ(feedback.notice->text(), "Hit a pedestrian  −1 ♥");
  rig.engine.runFor(3.1);
  // Without a HazardName on it or above it, the failure text falls back to a general "a hazard".
  SceneObject& unnamed = rig.object("Debris");
  unnamed.setTag("LevelFail");
  hearts.checks->onCollisionEnter(touching(unnamed));
  rig.engine.runFor(0.1);
  EXPECT_EQ(rig.manager->gameStatus, GameStatus::GameOver);
  EXPECT_EQ(rig.manager->FailReasonText->text(), "Out of hearts: the last one went on a hazard.");

  // The first rig has already failed, so the fail zone's wording is checked on a fresh one.
  MissionRig zoneRig;
  zoneRig.manager->FailReasonText = &zoneRig.object("Reason").addComponent<blz::Text>();
  Hearts zoneHearts(zoneRig);
  SceneObject& hole = zoneRig.object("CavedInRoad");
  hole.setTag("LevelFail");
  hole.addComponent<HazardName>().Name = "the caved-in road";
  zoneHearts.checks->onTriggerEnter(touching(hole));
  zoneRig.engine.runFor(0.1);
  EXPECT_EQ(zoneRig.manager->FailReasonText->text(), "You drove into the caved-in road.");
}

// No frame runs between the contacts and the checks, so the drag read back is what the handler
// itself wrote.
TEST(Hazards, BrakingZoneBrakesBothTrucks) {
  MissionRig rig;
  SceneObject& green = rig.object("Green");
  green.addComponent<blz::RigidBody>();
  auto& brake = rig.object("Brake").addComponent<Stop_Truck>();
  brake.GreenOrginalTruck = &green;
  brake.YellowOrginalTruck = rig.truck;
  brake.onTriggerEnter(touching(rig.object("Bin")));
  EXPECT_EQ(rig.body->drag, 0);  // only the truck brakes the trucks
  brake.onTriggerEnter(touching(*rig.truck));
  EXPECT_EQ(rig.body->drag, 20);
  EXPECT_EQ(green.component<blz::RigidBody>()->drag, 20);
}

}  // namespace
}  // namespace game::testing
