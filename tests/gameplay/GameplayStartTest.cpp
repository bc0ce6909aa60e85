/*
 * Loads the gameplay scene on chosen preferences and checks what startup makes of them: level,
 * truck, cannon limits, settings, reported events and objective text. Preferences must be written
 * before the load, because the first frame acts on them. The harness's start() does load and frame
 * in one go, so a test that has to change the scene between the two calls loadSceneNow() and
 * runFrame() itself. Stored level numbers count from 1, while LevelNumber is an index from 0.
 */
#include <gtest/gtest.h>

#include "GameplayHarness.h"
#include "common/PreferenceKeys.h"
#include "monetisation/AdsManager.h"
#include "platform/audio/Listener.h"
#include "platform/audio/SoundSource.h"
#include "platform/joystick/TouchRotation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/VehicleController.h"

using game::GameStatus;

namespace {

class GameplayStartTest : public ::testing::Test {
 protected:
  // Reads the Image on the button's own object, so that object must carry one. The result refers
  // into the component and must not outlive it.
  const std::string& spriteOf(const blz::Ref<blz::Button>& button) const {
    return button->object().component<blz::Image>()->sprite.name;
  }
  GameplayHarness game;
};

TEST_F(GameplayStartTest, AFreshInstallationPlaysTheFirstLevelWithTheSteeringWheel) {
  // The mode is static and may still hold the 2 of an earlier test; starting from 0 shows that
  // this run's startup sets it.
  blz::VehicleController::setMobileControlMode(0);
  game.engine.loadSceneNow("GamePlay");
  // Set after the load, which creates the manager, and before the first frame, which puts these
  // sprites on the two buttons.
  game.gm().H_CarSteer = GameplayHarness::sprite("wheel_on");
  game.gm().N_CarTilt = GameplayHarness::sprite("tilt_off");
  game.engine.runFrame();
  EXPECT_EQ(game.prefs().readInt(game::keys::kLevelNumber), 1);
  EXPECT_EQ(game.prefs().readInt(game::keys::kFirstPlay), 1);
  EXPECT_EQ(game.gm().LevelNumber, 0);
  EXPECT_EQ(blz::VehicleController::mobileControlMode(), 2);
  EXPECT_EQ(spriteOf(game.gm().CarSteer), "wheel_on");
  EXPECT_EQ(spriteOf(game.gm().CarTilt), "tilt_off");
}

TEST_F(GameplayStartTest, AStoredLevelOutsideOneToTenPlaysTheNearestAndPutsTheStoreRight) {
  struct Case {
    int stored;
    int index;
    int corrected;
  };
  // 14 is brought down to 10, index 9; 0 and -3 are brought up to 1, index 0. 10 is the upper edge
  // and passes unchanged.
  for (const Case c : {Case{14, 9, 10}, Case{0, 0, 1}, Case{-3, 0, 1}, Case{10, 9, 10}}) {
    SCOPED_TRACE(c.stored);
    GameplayHarness run;
    run.start(c.stored);
    EXPECT_EQ(run.gm().LevelNumber, c.index);
    EXPECT_EQ(run.prefs().readInt(game::keys::kLevelNumber), c.corrected);
    // The message is expected just when the number was corrected. It names the stored number, so
    // the line logged for 14 cannot satisfy the check for 10.
    EXPECT_EQ(
        blz::Log::contains("Level_Number " + std::to_string(c.stored) +
                           " is outside 1 to 10; playing level " + std::to_string(c.corrected)),
        c.stored != c.corrected);
    EXPECT_TRUE(run.gm().AllLevelsData[c.index].Levels->activeFlag());
  }
}

TEST_F(GameplayStartTest, TheLevelsEntryChoosesAndPlacesTheTruckAndLimitsTheCannon) {
  game.prefs().writeInt(game::keys::kFirstPlay, 1);
  game.prefs().writeInt(game::keys::kLevelNumber, 2);
  game.engine.loadSceneNow("GamePlay");
  // Added before the first frame, so that it is in the scene when startup applies the level's
  // turning limits.
  auto& cannon = game.object("Cannon").addComponent<blz::TouchRotation>();
  game.engine.runFrame();
  game::gameManager& gm = game.gm();
  EXPECT_EQ(gm.Player, gm.Green_Truck);
  EXPECT_TRUE(gm.Green_Truck->activeFlag());
  EXPECT_FALSE(gm.Yellow_Truck->activeFlag()) << "the other truck keeps its scene state";
  const glm::vec3 position = gm.Green_Truck->localPosition();
  EXPECT_FLOAT_EQ(position.x, 100);
  EXPECT_FLOAT_EQ(position.z, 5);
  EXPECT_NEAR(gm.Green_Truck->localAngles().y, 10, 1e-3);
  EXPECT_FLOAT_EQ(cannon.minimumAngle, -31);
  EXPECT_FLOAT_EQ(cannon.maximumAngle, 31);
  // The first frame has already taken its 1/60 s off the level's 90 s, which leaves about 89.983.
  EXPECT_FLOAT_EQ(gm.gameTime, 90 - 1.0f / 60);
  for (std::size_t slot = 0; slot < gm.Dialogs.size(); ++slot)
    EXPECT_FALSE(game.dialog(slot).activeFlag()) << slot;
}

TEST_F(GameplayStartTest, TheStartIsReportedAndTheBannerOnlyWithAnAdManager) {
  game.start(3);
  EXPECT_EQ(game.events(), (std::vector<std::string>{"GamePlay/GamePlayStartWithLevel/Level = 3"}));

  GameplayHarness withAds;
  blz::SceneObject& adsObject = withAds.engine.createObject("Ads");
  // start() loads a scene; without this the load would take the object with it, and no ad manager
  // would be there at startup.
  withAds.engine.keepAcrossLoads(adsObject);
  auto& ads = adsObject.addComponent<game::AdsManager>();
  game::AdsManager::instance = blz::Ref<game::AdsManager>(&ads);
  withAds.start(3);
  withAds.gm().Pause();
  withAds.gm().Resume();
  // The order matters: the banner is hidden before the start is reported. Resume() adds nothing,
  // so the pause's interstitial comes last.
  EXPECT_EQ(withAds.events(), (std::vector<std::string>{"GamePlay/Banner/Hide Banner",
                                                        "GamePlay/GamePlayStartWithLevel/Level = 3",
                                                        "GamePlay/Interstitial/Pause"}));
}

TEST_F(GameplayStartTest, StoredSettingsAreShownWithoutRunningTheToggles) {
  game.prefs().writeInt(game::keys::kMusic, 1);
  game.prefs().writeInt(game::keys::kSound, 0);
  game.prefs().writeInt(game::keys::kVibration, 5);
  game.start(1);
  game::gameManager& gm = game.gm();
  EXPECT_TRUE(gm.MusicToggle->isOn());
  EXPECT_FALSE(gm.SoundToggle->isOn());
  // Music on and sound off together: the listener is at 0, while the music source keeps its volume
  // of 1 and goes by that alone.
  EXPECT_TRUE(gm.BgmSFX->ownVolumeOnly);
  EXPECT_EQ(gm.BgmSFX->volume, 1);
  EXPECT_EQ(game.engine.service<blz::Listener>().volume(), 0);
  EXPECT_EQ(game.prefs().readInt(game::keys::kVibration), 5)
      << "a value that is neither 0 nor 1 stays";
  // Switching the vibration toggle on writes this line, so its absence shows that the handler did
  // not run.
  EXPECT_FALSE(blz::Log::contains("Vibrate (no gamepad to rumble)"));
}

TEST_F(GameplayStartTest, TheObjectivePanelTypesTheLevelsTextLetterByLetter) {
  game.start(1);
  game::gameManager& gm = game.gm();
  auto* controls = game.object("Controls").component<blz::Canvas>();
  // A leftover text makes the delay visible: it must stay until the first letter is typed.
  gm.textComp->setText("old");
  gm.OnInitialStory();
  EXPECT_TRUE(gm.Story->activeFlag());
  EXPECT_FALSE(gm.hud->activeFlag());
  EXPECT_FALSE(controls->enabled());
  EXPECT_EQ(gm.textComp->text(), "old") << "typing starts after 0.2 s";

  // Past the 0.2 s wait, but too early for a second letter.
  game.engine.runFor(0.25);
  EXPECT_EQ(gm.textComp->text(), "D");
  // 18 of the 19 characters are still to come, so a letter may take at most about 0.11 s.
  game.engine.runFor(2);
  EXPECT_EQ(gm.textComp->text(), "Drive to the school");

  gm.OK_Objective();
  EXPECT_FALSE(gm.Story->activeFlag());
  EXPECT_TRUE(gm.hud->activeFlag());
  EXPECT_TRUE(controls->enabled());
}

}  // namespace
