/*
 * Drives the sound manager of the "Front" scene through its instance, its sliders and its cues,
 * and reads the effect from the mixer, the preference store and the sound sources. The preference
 * store belongs to the fixture and not to the harness, so a test can end one run and start a
 * second on the same stored levels. Nothing below "Sounds" can be looked up before start() has
 * loaded the scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/PreferenceKeys.h"
#include "frontend/FrontendHarness.h"
#include "gameaudio/SoundsManager.h"
#include "gameaudio/register_gameaudio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/Slider.h"
#include "support/SceneQuery.h"

using game::SoundsLocation;
using game::SoundsManager;

namespace {

class SoundsManagerTest : public ::testing::Test {
 protected:
  // Registers the types before the load, so that the scene can create its components, and runs one
  // frame so that first-frame startup is over before a test looks.
  void start() {
    run = std::make_unique<FrontendHarness>(prefs, "gameaudio");
    game::registerGameAudioTypes();
    run->engine.loadSceneNow("Front");
    run->engine.runFrame();
  }
  SoundsManager& manager() { return *SoundsManager::instance.get(); }
  blz::Slider& slider(const char* name) {
    return run->component<blz::Slider>(std::string("Sounds/Panel/") + name);
  }
  float mixer(const char* parameter) {
    return run->engine.service<blz::AudioMixer>().parameter(parameter).value();
  }
  int roots(const std::string& name) { return support::SceneQuery::rootsNamed(run->engine, name); }

  // Declared before run and so destroyed after it: the store is still there while the harness is
  // torn down.
  std::shared_ptr<blz::PreferenceStore> prefs = std::make_shared<blz::PreferenceStore>();
  std::unique_ptr<FrontendHarness> run;
};

TEST_F(SoundsManagerTest, TheFirstManagerLivesForTheRunAndLaterCopiesRemoveThemselves) {
  start();
  // The address is kept to tell, after the second scene load, whether the instance is still the
  // same manager.
  SoundsManager* first = &manager();
  // A level other than the 0 that absent keys read, so sliders or a mixer set back by the second
  // load would show.
  slider("Effects").setValue(-30);

  run->engine.loadScene("GamePlay");
  // Two frames give the loaded scene's own copy the time to start and remove itself, which leaves
  // one root named "Sounds".
  run->engine.runFrames(2);
  EXPECT_EQ(&manager(), first);
  EXPECT_EQ(roots("Sounds"), 1);
  EXPECT_EQ(slider("Effects").value(), -30) << "the first keeps its sliders";
  EXPECT_EQ(mixer("BG_Sound"), -30);
  EXPECT_TRUE(blz::Log::contains("Start Function   GamePlay"));
  EXPECT_FALSE(blz::Log::contains("Start Function   Front")) << "it listens from its first frame";
}

TEST_F(SoundsManagerTest, SliderLevelsGoToTheMixerAndAreRememberedAcrossARestart) {
  start();
  EXPECT_EQ(mixer("BG_Sound"), 0) << "absent keys read 0";
  EXPECT_EQ(mixer("Music"), 0);

  slider("Effects").setValue(-20);
  // -12.5 is exact in binary, so the comparisons with it need no tolerance, even after a trip
  // through the store.
  slider("Music").setValue(-12.5f);
  EXPECT_EQ(mixer("BG_Sound"), -20);
  EXPECT_EQ(mixer("Music"), -12.5f);
  EXPECT_EQ(prefs->readFloat(game::keys::kSoundLevel), -20);
  EXPECT_EQ(prefs->readFloat(game::keys::kMusicLevel), -12.5f);

  // Ends the first run before start() builds the second; a plain start() would construct the new
  // harness while the old one still existed.
  run.reset();
  start();
  EXPECT_EQ(slider("Effects").value(), -20);
  EXPECT_EQ(slider("Music").value(), -12.5f);
  EXPECT_EQ(mixer("BG_Sound"), -20);
  EXPECT_EQ(mixer("Music"), -12.5f);
}

TEST_F(SoundsManagerTest, TheSettingsPanelOpensAndCloses) {
  start();
  manager().SettingsPanel();
  EXPECT_TRUE(run->activeFlag("Sounds/Panel"));
  manager().SettingsPanelOk();
  EXPECT_FALSE(run->activeFlag("Sounds/Panel"));
}

// Before each cue the ten sources are put in a known state, with the five tracks of allMusic
// playing and the other five silent. No row therefore depends on the one before it, and rows can
// be added or moved freely.
TEST_F(SoundsManagerTest, EachCuePlaysStopsAndPausesItsSources) {
  const std::set<std::string> allMusic{"MainMenuSounds", "MainMenuMusic", "GamePlayMusic",
                                       "LevelSelectionMusic", "StoreMusic"};
  struct Case {
    SoundsLocation cue;
    std::set<std::string> playing;  // afterwards, of the music and the stings
    // Sources silenced by a pause, which can go on from where they were. A name listed here must
    // be missing from playing, as both sets are checked against the same source.
    std::set<std::string> paused;
  };
  // Expected for the number 42, which matches none of the cues above it in the table: such a value
  // must leave the five tracks as the set-up started them.
  const std::set<std::string> unchanged = allMusic;
  // The first four cues leave just their own music. The four stings pause GamePlayMusic, let the
  // other four tracks run and add one sound; ButtonSound adds its click to all five. Resume needs
  // a pause before it and has its own test.
  const Case cases[] = {
      {SoundsLocation::MainMenu, {"MainMenuMusic", "MainMenuSounds"}, {}},
      {SoundsLocation::GamePlayMusic, {"GamePlayMusic"}, {}},
      {SoundsLocation::LevelSelection, {"LevelSelectionMusic"}, {}},
      {SoundsLocation::Store, {"StoreMusic"}, {}},
      {SoundsLocation::Pause,
       {"MainMenuSounds", "MainMenuMusic", "LevelSelectionMusic", "StoreMusic", "Pause_DS"},
       {"GamePlayMusic"}},
      {SoundsLocation::LevelComplete,
       {"MainMenuSounds", "MainMenuMusic", "LevelSelectionMusic", "StoreMusic", "LevelComplete_DS"},
       {"GamePlayMusic"}},
      {SoundsLocation::LevelFail,
       {"MainMenuSounds", "MainMenuMusic", "LevelSelectionMusic", "StoreMusic", "LevelFail_DS"},
       {"GamePlayMusic"}},
      {SoundsLocation::pickup,
       {"MainMenuSounds", "MainMenuMusic", "LevelSelectionMusic", "StoreMusic", "PickupSound"},
       {"GamePlayMusic"}},
      {SoundsLocation::ButtonSound,
       {"MainMenuSounds", "MainMenuMusic", "GamePlayMusic", "LevelSelectionMusic", "StoreMusic",
        "ButtonSound"},
       {}},
      {static_cast<SoundsLocation>(42), unchanged, {}},
  };
  const char* everySource[] = {
      "MainMenuSounds", "MainMenuMusic", "GamePlayMusic",    "LevelSelectionMusic", "StoreMusic",
      "ButtonSound",    "Pause_DS",      "LevelComplete_DS", "LevelFail_DS",        "PickupSound"};
  start();
  for (const Case& c : cases) {
    for (const char* name : everySource)
      run->component<blz::SoundSource>(std::string("Sounds/") + name).stop();
    for (const auto& name : allMusic) run->component<blz::SoundSource>("Sounds/" + name).play();
    manager().Play_Sound(c.cue);
    for (const char* name : everySource) {
      auto& source = run->component<blz::SoundSource>(std::string("Sounds/") + name);
      EXPECT_EQ(source.isPlaying(), c.playing.count(name) == 1)
          << "cue " << static_cast<int>(c.cue) << ", " << name;
      if (c.paused.count(name)) {
        // A stopped source stays silent on unpause(), so playing again here tells a pause from a
        // stop, which isPlaying() alone cannot.
        source.unpause();
        EXPECT_TRUE(source.isPlaying()) << name << " was paused, not stopped";
      }
    }
  }
}

TEST_F(SoundsManagerTest, ResumeStopsTheStingAndPlaysTheGameMusicAgain) {
  start();
  auto& music = run->component<blz::SoundSource>("Sounds/GamePlayMusic");
  auto& sting = run->component<blz::SoundSource>("Sounds/Pause_DS");
  // Gives the pause something to silence: without this cue the game music would be silent before
  // Pause as well, and the check after it would prove nothing.
  manager().Play_Sound(SoundsLocation::GamePlayMusic);
  manager().Play_Sound(SoundsLocation::Pause);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_TRUE(sting.isPlaying());
  manager().Play_Sound(SoundsLocation::Resume);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(sting.isPlaying());
}

}  // namespace
