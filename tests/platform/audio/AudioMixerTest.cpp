/*
 * Covers how decibel levels become gains, from exposed parameters and nested groups to mixers read
 * from JSON. The first test listens to the mixed output of the engine's own mixer, while the
 * others ask a separate AudioMixer for its gains and so need no sound playing. Errors in building
 * or loading throw, but an unknown parameter is only logged.
 */
#include "AudioTestFixture.h"

#include <fstream>

#include "platform/audio/AudioMixer.h"
#include "support/ScratchFolder.h"

namespace blz {
namespace {

TEST_F(AudioTest, MixerParametersSetGroupVolumesInDecibels) {
  AudioMixer& mixer = engine.service<AudioMixer>();  // the game's, from content/sounds
  auto& music = addSource(constantClip(3.0));
  music.output = "Music";
  music.play();

  struct Case {
    float decibels, gain, stored;
  };
  // Gain is 10^(dB/20), so -20 gives 0.1 and 6.0206 gives 2, above unity. Levels stop at -80: -200
  // is stored as -80.
  for (auto c : {Case{0, 1, 0}, Case{-6.0206f, 0.5f, -6.0206f}, Case{-20, 0.1f, -20},
                 Case{-80, 0, -80}, Case{-200, 0, -80}, Case{6.0206f, 2.0f, 6.0206f}}) {
    SCOPED_TRACE(c.decibels);
    EXPECT_TRUE(mixer.setParameter("Music", c.decibels));
    EXPECT_FLOAT_EQ(*mixer.parameter("Music"), c.stored);
    engine.runFrames(2);  // past the glide
    EXPECT_NEAR(lastLeft(), c.gain, 1e-4f);
  }
  EXPECT_FLOAT_EQ(*mixer.parameter("BG_Sound"), 0) << "the other group is untouched";
}

TEST_F(AudioTest, GroupsMultiplyWithTheirParentsAndUnknownNamesFallBack) {
  AudioMixer mixer;
  mixer.addGroup("Effects", "Master", -6.0206f);
  mixer.addGroup("Sirens", "Effects", -6.0206f);
  // Each group halves the level: 0.5 * 0.5 = 0.25, with Master at unity.
  EXPECT_NEAR(mixer.groupGain("Sirens"), 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(mixer.groupGain("NoSuchGroup"), 1.0f);
  EXPECT_THROW(mixer.addGroup("Effects"), std::invalid_argument);
  EXPECT_THROW(mixer.addGroup("Horns", "Nowhere"), std::invalid_argument);
  EXPECT_THROW(mixer.exposeParameter("Volume", "Nowhere"), std::invalid_argument);

  Log::clear();
  EXPECT_FALSE(mixer.setParameter("Sound", -10));
  EXPECT_FALSE(mixer.parameter("Sound"));
  EXPECT_TRUE(Log::contains("Audio mixer has no parameter \"Sound\""));
}

TEST(AudioMixerFile, LoadsGroupsAndParametersAndNamesTheFileOnError) {
  const blz::test::ScratchFolder dir("mixer");
  auto good = dir / "good.json";
  // The temporary stream closes at the end of the statement, so the file is complete before load
  // reads it. The text holds a // comment on purpose, as the loader must accept one.
  std::ofstream(good) << R"({"name": "Game", // comment
    "groups": [{"name": "Music", "volume": -6.0206}], "parameters": {"Music": "Music"}})";
  auto mixer = AudioMixer::load(good);
  EXPECT_EQ(mixer->name(), "Game");
  EXPECT_NEAR(mixer->groupGain("Music"), 0.5f, 1e-4f);
  EXPECT_NEAR(*mixer->parameter("Music"), -6.0206f, 1e-4f);

  auto bad = dir / "bad.json";
  std::ofstream(bad) << R"({"groups": [{"name": "Music"}], "parameters": {"Music": "Musik"}})";
  try {
    AudioMixer::load(bad);
    FAIL() << "an unknown group must fail the load";
  } catch (const std::runtime_error& e) {
    // The message must name both the file and the misspelt group, so that whoever edits the
    // content can find the mistake.
    EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Musik"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace blz
