// The sounds that matter to play, heard and seen: the call ringing while its card is up, the
// siren's two tones on its key with a caption, a fire going out with a hiss and its notice, the
// last ten seconds ticking on the clock's alarm, one click for every button of the run, and the
// music and effects levels set from either settings screen.
#include <gtest/gtest.h>

#include <string>

#include "GamePlayFlow.h"
#include "common/PreferenceKeys.h"
#include "gameaudio/SoundsManager.h"
#include "missions/StartMissionScript.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundSource.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/MainMenu.h"

namespace {

class SoundCues : public GamePlayFlow {
 protected:
  blz::SoundSource& siren() { return run.component<blz::SoundSource>(truck().path() + "/Siren"); }
  std::string caption() { return run.component<blz::Text>("ActualGame/HUD/Captions/Text").text(); }
};

TEST_F(SoundCues, TheSirenSwitchesBetweenWailAndYelpOnItsKeyAndSaysSo) {
  start(1);
  answerTheCall();
  run.frames(2);
  ASSERT_TRUE(siren().isPlaying());
  EXPECT_EQ(siren().clip.name, "siren");
  EXPECT_TRUE(run.active("ActualGame/HUD/Captions"));
  EXPECT_EQ(caption(), "\u266a Siren on: wail");

  run.pressKey(SDL_SCANCODE_H);
  EXPECT_EQ(siren().clip.name, "siren_yelp");
  EXPECT_TRUE(siren().isPlaying()) << "the new tone at once";
  EXPECT_EQ(caption(), "\u266a Siren: yelp");
  run.seconds(3);
  EXPECT_FALSE(run.active("ActualGame/HUD/Captions")) << "a caption stays a moment";

  run.pressKey(SDL_SCANCODE_H);
  EXPECT_EQ(siren().clip.name, "siren") << "and round again";
}

// The ring comes with the call's card and stops with the answer, also when the answer comes in
// the card's very first frame, before the ring has begun.
TEST_F(SoundCues, TheCallRingsWhileItsCardIsUpAndStopsWithTheAnswer) {
  for (int framesBeforeTheAnswer : {1, 0}) {
    SCOPED_TRACE(framesBeforeTheAnswer);
    start(1);
    ASSERT_TRUE(run.until([&] { return run.onScreen(ui("CallingPanel/Card/AnswerButton")); }, 11));
    const blz::SoundSource& ring = *game::StartMissionScript::instance->CallingSound;
    run.frames(framesBeforeTheAnswer);
    EXPECT_EQ(ring.isPlaying(), framesBeforeTheAnswer > 0)
        << "it rings from the card's first frame";
    answerTheCall();
    EXPECT_FALSE(ring.isPlaying()) << "the ring goes on after the answer";
  }
}

// Each fire that goes out hisses while its notice is up, the last one too.
TEST_F(SoundCues, EachFireThatGoesOutHissesWhileItsNoticeIsUp) {
  start(1);
  answerTheCall();
  auto& hiss = run.component<blz::SoundSource>("ActualGame/HUD/FireOutSound");
  EXPECT_FALSE(hiss.isPlaying());
  for (auto fires = burningFires(); !fires.empty(); fires = burningFires()) {
    SCOPED_TRACE(fires.size());
    fires.front()->ApplyDamage(fires.front()->HP);
    run.frames(1);
    EXPECT_TRUE(hiss.isPlaying());
    EXPECT_TRUE(run.onScreen("ActualGame/HUD/FireOut/Text"));
    run.seconds(2);
  }
}

// Each level's incident crackles from among its fires, so the crackle grows as the truck comes.
TEST_F(SoundCues, EveryIncidentCrackleSoundsFromAmongItsFires) {
  for (int levelNumber : {1, 3, 5, 7, 9}) {
    SCOPED_TRACE(levelNumber);
    start(levelNumber);
    answerTheCall();
    ASSERT_TRUE(game::LevelComplete::instance);
    const game::LevelComplete& incident = *game::LevelComplete::instance.get();
    const blz::SoundSource& crackle = *incident.FireParticlesSound;
    EXPECT_TRUE(crackle.isPlaying());
    EXPECT_TRUE(crackle.spatial);
    float nearest = 1e9f;
    for (const auto& fire : incident.Particles)
      if (fire && fire->hasTag("Fire"))
        nearest = std::min(nearest, glm::distance(fire->position(), crackle.object().position()));
    EXPECT_LT(nearest, 15) << "metres from the nearest fire";
    EXPECT_GT(crackle.maxDistance, 2 * crackle.minDistance);
  }
}

TEST_F(SoundCues, TheLastTenSecondsTickAndTheAlarmCountsThemDown) {
  start(1);
  answerTheCall();
  gm().gameTime = 10.05f;
  run.frames(4);
  ASSERT_TRUE(run.active("ActualGame/HUD/TimeAlarm"));
  auto& alarm = run.component<blz::Text>("ActualGame/HUD/TimeAlarm/Text");
  auto& tick = run.component<blz::SoundSource>("ActualGame/HUD/TimeAlarm/Tick");
  EXPECT_EQ(alarm.text(), "HURRY UP! 10 SECONDS LEFT");
  EXPECT_FALSE(tick.isPlaying());
  ASSERT_TRUE(run.until([&] { return alarm.text() == "HURRY UP! 9 SECONDS LEFT"; }, 1));
  EXPECT_TRUE(tick.isPlaying());
  gm().gameTime = 1.2f;
  ASSERT_TRUE(run.until([&] { return alarm.text() == "HURRY UP! 1 SECOND LEFT"; }, 1));
}

class SoundCuesInTheMenu : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(support::openMainMenu(run)); }
  void tap(const std::string& path) {
    ASSERT_TRUE(run.click(path)) << path << " cannot be tapped";
    run.frames(1);
  }
  game::SoundsManager& manager() { return *game::SoundsManager::instance.get(); }
  float mixer(const char* parameter) {
    return run.engine.service<blz::AudioMixer>().parameter(parameter).value();
  }
  int clicksPlaying() {
    int playing = 0;
    for (auto* source : run.engine.findComponents<blz::SoundSource>())
      if (source->isPlaying() && source->clip.name == "button_click") ++playing;
    return playing;
  }

  support::TestRun run{support::asTheProgram()};
};

TEST_F(SoundCuesInTheMenu, EveryButtonAndToggleClicksOnceThroughTheOneClickSound) {
  for (const char* path :
       {"MenuCanvas/MainScreen/Settings", "MenuCanvas/SettingsPanel/Card/Vibration/Toggle",
        "MenuCanvas/SettingsPanel/Card/Ok", "MenuCanvas/MainScreen/Play"}) {
    SCOPED_TRACE(path);
    run.seconds(0.5);
    ASSERT_EQ(clicksPlaying(), 0);
    tap(path);
    EXPECT_TRUE(manager().ButtonSound->isPlaying());
    EXPECT_EQ(clicksPlaying(), 1) << "one click, not one for the screen as well";
  }
}

TEST_F(SoundCuesInTheMenu, EitherSettingsScreenSetsTheLevelsTheOtherShows) {
  tap("MenuCanvas/MainScreen/Settings");
  auto& music = run.component<blz::Slider>("MenuCanvas/SettingsPanel/Card/Music/Level");
  auto& effects = run.component<blz::Slider>("MenuCanvas/SettingsPanel/Card/Sound/Level");
  music.setValue(-24);
  effects.setValue(-6);
  EXPECT_EQ(mixer("Music"), -24);
  EXPECT_EQ(mixer("BG_Sound"), -6);
  EXPECT_EQ(run.prefs().readFloat(game::keys::kMusicLevel), -24);
  EXPECT_EQ(run.prefs().readFloat(game::keys::kSoundLevel), -6);
  EXPECT_EQ(manager().MusicSlider->value(), -24) << "the sound manager's own panel agrees";

  manager().SoundsSlider->setValue(-40);  // its panel moved: the settings screen shows it
  tap("MenuCanvas/SettingsPanel/Card/Ok");
  tap("MenuCanvas/MainScreen/Settings");
  EXPECT_EQ(effects.value(), -40);

  run.prefs().writeInt(game::keys::kLevelNumber, 1);
  run.engine.loadSceneNow("GamePlay");
  run.frames(2);
  auto* game = game::gameManager::instance.get().get();
  ASSERT_TRUE(game);
  game->Setting();
  run.frames(1);
  const std::string card = "ActualGame/Dialogs/Settings/Card/";
  auto& inLevelMusic = run.component<blz::Slider>(card + "Music/Level");
  EXPECT_EQ(inLevelMusic.value(), -24);
  EXPECT_EQ(run.component<blz::Slider>(card + "Sound/Level").value(), -40);
  inLevelMusic.setValue(-10);
  EXPECT_EQ(mixer("Music"), -10);
  EXPECT_EQ(run.prefs().readFloat(game::keys::kMusicLevel), -10);
}

}  // namespace
