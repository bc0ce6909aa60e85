/*
 * Checks the settings panel and its toggles, the truck reset and the video reward on the running
 * gameplay scene. Panels hold the game through the time scale and the listener's pause, so the
 * tests look both while a panel is up and after its OK, which must give play back. Toggles are
 * switched with setIsOn(), which runs their handlers, so a setting is stored and applied before
 * the call returns.
 */
#include <gtest/gtest.h>

#include "GameplayHarness.h"
#include "common/PreferenceKeys.h"
#include "missions/CheckTriggers.h"
#include "missions/register_missions.h"
#include "platform/audio/Listener.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Toggle.h"

namespace {

class SettingsAndResetTest : public ::testing::Test {
 protected:
  blz::Listener& listener() { return game.engine.service<blz::Listener>(); }
  GameplayHarness game;
};

TEST_F(SettingsAndResetTest, TheSettingsPanelFreezesTheClockUntilItCloses) {
  game.start(1);
  const float before = game.gm().gameTime;
  game.gm().Setting();
  EXPECT_TRUE(game.dialog(4).activeFlag());
  EXPECT_FALSE(game.gm().hud->activeFlag());
  // A running clock would lose a third of a second in 20 frames; a held one must not move at all.
  game.engine.runFrames(20);
  EXPECT_EQ(game.gm().gameTime, before);

  game.gm().Oka_Settings();
  EXPECT_FALSE(game.dialog(4).activeFlag());
  EXPECT_TRUE(game.gm().hud->activeFlag());
  game.engine.runFrames(2);
  EXPECT_LT(game.gm().gameTime, before);
}

TEST_F(SettingsAndResetTest, TheTogglesStoreAndApplyTheirSettings) {
  // Both settings begin as on, so the zeros read further down can come from nothing but the
  // toggles.
  game.prefs().writeInt(game::keys::kMusic, 1);
  game.prefs().writeInt(game::keys::kSound, 1);
  game.start(1);
  game::gameManager& gm = game.gm();
  // One second of silence, 44100 samples in one channel at 44100 Hz, lets the track play without a
  // sound file.
  gm.BgmSFX->clip = {
      "music", std::make_shared<blz::SoundClip>("music", std::vector<float>(44100, 0.f), 1, 44100)};
  gm.BgmSFX->play();
  ASSERT_TRUE(gm.BgmSFX->isPlaying());

  gm.MusicToggle->setIsOn(false);
  EXPECT_EQ(game.prefs().readInt(game::keys::kMusic), 0);
  EXPECT_FALSE(gm.BgmSFX->isPlaying());

  gm.SoundToggle->setIsOn(false);
  EXPECT_EQ(game.prefs().readInt(game::keys::kSound), 0);
  EXPECT_EQ(listener().volume(), 0);

  // Switching vibration on tries it at once; with no gamepad the try shows as a line in the log.
  gm.VibrationToggle->setIsOn(true);
  EXPECT_EQ(game.prefs().readInt(game::keys::kVibration), 1);
  EXPECT_TRUE(blz::Log::contains("Vibrate (no gamepad to rumble)"));
  gm.VibrationToggle->setIsOn(false);
  EXPECT_EQ(game.prefs().readInt(game::keys::kVibration), 0);
}

TEST_F(SettingsAndResetTest, MusicOnStartsTheTrackAgainAfterAFailureStoppedIt) {
  game.prefs().writeInt(game::keys::kMusic, 1);
  game.start(1);
  game::gameManager& gm = game.gm();
  gm.BgmSFX->clip = {
      "music", std::make_shared<blz::SoundClip>("music", std::vector<float>(44100, 0.f), 1, 44100)};
  gm.BgmSFX->play();
  // The failure stops the track but leaves the stored setting at 1, which is what MusicBehaviour()
  // then goes by.
  gm.OnLevelFail();
  EXPECT_FALSE(gm.BgmSFX->isPlaying());
  gm.MusicBehaviour();  // as the next scene load applies the stored settings
  EXPECT_TRUE(gm.BgmSFX->isPlaying());
}

TEST_F(SettingsAndResetTest, ResetPutsTheTruckUprightAboveTheResetPointForOneSecond) {
  game.start(1);
  blz::SceneObject& truck = *game.gm().Player;
  auto& body = truck.addComponent<blz::RigidBody>();
  // Almost on its roof, and heading 45 degrees: the reset must take away the tilt and also turn
  // the truck to the reset point's 90.
  truck.setAngles({20, 45, 170});

  game.gm().ResetButton();
  const glm::vec3 position = truck.position();
  EXPECT_FLOAT_EQ(position.x, 10);
  EXPECT_FLOAT_EQ(position.y, 3);
  EXPECT_FLOAT_EQ(position.z, -20);
  const glm::vec3 angles = truck.angles();
  EXPECT_NEAR(angles.x, 0, 1e-3);
  EXPECT_NEAR(angles.y, 90, 1e-3);
  EXPECT_NEAR(angles.z, 0, 1e-3);
  EXPECT_TRUE(body.freezeRotation);

  // 0.9 s and then 0.2 s more enclose the release at one second, as rotation is still frozen at
  // 0.9 s and free by 1.1.
  game.engine.runFor(0.9);
  EXPECT_TRUE(body.freezeRotation);
  game.engine.runFor(0.2);
  EXPECT_FALSE(body.freezeRotation);
  EXPECT_TRUE(blz::Log::contains("Invoke after 2 seconds"));
}

// Without a ready video only the check panel opens (not the permission question under it),
// and its OK gives play back.
TEST_F(SettingsAndResetTest, WithoutAReadyAdTheVideoButtonShowsOnlyTheCheckPanel) {
  game.start(1);
  game::gameManager& gm = game.gm();
  // With no ad ready both rounds end at the same panel. The second round also shows that OK leaves
  // the button usable again.
  for (bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    game.device().setReachability(online ? blz::Reachability::LocalNetwork
                                         : blz::Reachability::None);
    gm.WatchVideo();
    EXPECT_TRUE(gm.CheckInternet->activeFlag());
    EXPECT_FALSE(gm.PermissionForAd->activeFlag());
    EXPECT_EQ(game.engine.time().scale(), 0);
    EXPECT_TRUE(listener().paused());
    gm.Ok_CheckInternet();
    EXPECT_FALSE(gm.CheckInternet->activeFlag());
    EXPECT_EQ(game.engine.time().scale(), 1);
    EXPECT_FALSE(listener().paused());
  }
  gm.PermissionForAd->setActive(true);  // asked while online, then offline at yes
  // The loop's second round left the device offline, and that is the state this answer meets.
  gm.WatchVideo_yes();
  EXPECT_TRUE(gm.CheckInternet->activeFlag()) << "offline, yes says check the internet";
  EXPECT_FALSE(gm.PermissionForAd->activeFlag());
}

TEST_F(SettingsAndResetTest, TheRewardRefillsTheHeartsOncePerLevel) {
  game::registerMissionsTypes();  // the refill reaches the truck's hearts by an engine event
  game.start(1);
  game::gameManager& gm = game.gm();
  auto& health = game.engine.createObject("Health").addComponent<game::CheckTriggers>();
  health.Camera = &game.engine.createObject("Camera");
  health.GetLife = &game.engine.createObject("GetLife");
  for (const char* name : {"Heart1", "Heart2"}) {
    blz::SceneObject& heart = game.engine.createObject(name);
    // Hidden like hearts already lost, so that the refill has something to bring back.
    heart.setActive(false);
    health.Hearts.emplace_back(&heart);
  }
  // One life left; the refill must bring the counter to 3 and show both hidden hearts.
  health.HealthCounter = 1;
  // Goes through the button first, so that the reward arrives while the game is already held.
  gm.WatchVideo();

  gm.RewardSuccessfull();  // as the ad network reports the earned reward
  EXPECT_EQ(health.HealthCounter, 3);
  EXPECT_TRUE(health.Hearts[0]->activeFlag());
  EXPECT_TRUE(health.Hearts[1]->activeFlag());
  EXPECT_FALSE(gm.PermissionForAd->activeFlag());
  EXPECT_TRUE(gm.youAreRewarded->activeFlag());
  // Hiding the button is what keeps the refill to once a level.
  EXPECT_FALSE(gm.WatchVideoBtn->activeFlag());
  EXPECT_TRUE(listener().paused());
  EXPECT_EQ(game.engine.time().scale(), 0) << "held while the reward panel is up";

  // The reward leaves time and sound held; this OK is what gives both back.
  gm.ok_RewardedPannel();
  EXPECT_FALSE(gm.youAreRewarded->activeFlag());
  EXPECT_FALSE(listener().paused());
  EXPECT_EQ(game.engine.time().scale(), 1);
}

}  // namespace
