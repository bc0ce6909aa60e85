/*
 * Checks the sounds the game ships, the two ways a WAV file is loaded, and the sources a scene
 * creates. Clips are fetched by name through the engine's assets, or read straight from the last
 * of the sound folders, where the generated files are. A full load serves as the reference for a
 * load that reads the header alone, which must agree on frames, channels and rate. The scene tests
 * register the audio types before loading, then judge what is heard from the null device's last
 * mixed block.
 */
#include "AudioTestFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/register_audio.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "support/ScratchFolder.h"

namespace blz {
namespace {

// A clip name and the range its length in seconds must fall in, both ends included.
struct Expected {
  const char* name;
  double minSeconds, maxSeconds;
};

// Every sound the game uses is rendered at build time from its recipe.
TEST_F(AudioTest, EveryGameSoundIsGeneratedAudibleAndUnclipped) {
  for (auto e :
       {Expected{"phone_ring", 2, 5}, Expected{"siren", 2, 6}, Expected{"button_click", 0.02, 0.2},
        Expected{"typing_click", 0.02, 0.2}, Expected{"water_spray", 1, 5},
        Expected{"fire_crackle", 1, 6}, Expected{"tyre_skid", 0.5, 2},
        Expected{"crash_hit", 0.3, 2}, Expected{"explosion", 1, 5}, Expected{"win_jingle", 1, 4},
        Expected{"fail_jingle", 1, 4}, Expected{"menu_music", 8, 40},
        Expected{"gameplay_music", 8, 40}, Expected{"siren_yelp", 1, 4},
        Expected{"tyre_squeal", 0.5, 2}, Expected{"clock_tick", 0.05, 0.5},
        Expected{"fire_out", 0.8, 2}}) {
    SCOPED_TRACE(e.name);
    auto clip = engine.assets().get<SoundClip>(e.name);
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->length(), e.minSeconds);
    EXPECT_LE(clip->length(), e.maxSeconds);
    // Peak of the first channel, with full scale at 1. Above 0.3 counts as audible, and staying
    // below 0.99 shows that the samples do not reach the limit.
    float peak = 0;
    for (std::int64_t i = 0; i < clip->frames(); ++i)
      peak = std::max(peak, std::abs(clip->sample(i, 0)));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.99f);
  }
  EXPECT_EQ(engine.assets().get<SoundClip>("button_click"),
            engine.assets().get<SoundClip>("button_click"))
      << "loaded once and shared";
}

// A clip name from content is a name inside the sound folders, never a path out of them.
TEST_F(AudioTest, ClipNamesThatLeaveTheSoundFoldersAreRefused) {
  const auto generated = AudioSystem::soundFolders(engine.config().contentDir).back();
  // The plain name has to load first. Otherwise the refusals below could come from a file that is
  // not there.
  ASSERT_TRUE(engine.assets().get<SoundClip>("button_click"));
  // Two ways to spell a path to the clip that has just loaded: climbing out of a sound folder and
  // back in, and the folder's own path joined to the name.
  const std::string escapes[] = {"../" + generated.filename().string() + "/button_click",
                                 (generated / "button_click").string()};
  for (const std::string& name : escapes) {
    EXPECT_FALSE(engine.assets().get<SoundClip>(name)) << name;
    EXPECT_TRUE(
        Log::contains("refused the sound clip name \"" + name + "\": it leaves the sound folders"));
  }
  // Far longer than common file systems allow for a name, so the lookup has to end in an empty
  // result and not in an exception.
  EXPECT_FALSE(engine.assets().get<SoundClip>(std::string(5000, 'x'))) << "a name too long";
}

// Where nothing is mixed a clip keeps only its length, read from the file's header, so "is it
// playing" lasts as long; its samples, read when a mix first needs them, are the ones a full
// load gives.
TEST_F(AudioTest, AClipLoadedWithoutItsSamplesKeepsItsLengthAndReadsThemWhenMixed) {
  const auto folder = AudioSystem::soundFolders(engine.config().contentDir).back();
  int sounds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++sounds;
    auto full = SoundClip::loadWav(entry.path());
    auto lean = SoundClip::loadWav(entry.path(), /*decode=*/false);
    ASSERT_TRUE(full && lean);
    EXPECT_EQ(lean->frames(), full->frames());
    EXPECT_EQ(lean->channels(), full->channels());
    EXPECT_EQ(lean->sampleRate(), full->sampleRate());
    // The middle frame is in range by the header's count, yet reads as silence until prepare()
    // brings the samples in.
    EXPECT_EQ(lean->sample(full->frames() / 2, 0), 0.0f) << "nothing read yet";
    lean->prepare();
    // Compares every 997th frame from the first on, which keeps long clips quick: one of 48000
    // frames gets 49 comparisons.
    for (std::int64_t i = 0; i < full->frames(); i += 997)
      ASSERT_EQ(lean->sample(i, 1), full->sample(i, 1)) << "frame " << i;
  }
  // Without a minimum, an empty folder would skip the loop and the test would pass having compared
  // nothing.
  EXPECT_GE(sounds, 16);
  EXPECT_FALSE(SoundClip::loadWav(folder / "no_such_sound.wav", false));
}

// WAV files of other shapes than the game's own: the length read from the header is the one
// SDL's full read gives, or the header is left to SDL.
TEST_F(AudioTest, AClipsLengthFromItsHeaderMatchesAFullReadForOtherFileShapes) {
  // Writes the lowest bytes of value first, the order RIFF files use: little(16, 4) gives the
  // bytes 16, 0, 0, 0.
  auto little = [](std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
  };
  // A 16-byte format chunk. One frame takes channels * bits / 8 bytes, so 16-bit stereo has 4-byte
  // frames and, at 22050 Hz, 88200 bytes a second. Tag 1 is PCM and 3 is floating point.
  auto format = [&](int tag, int channels, int rate, int bits) {
    const int block = channels * bits / 8;
    return "fmt " + little(16, 4) + little(tag, 2) + little(channels, 2) + little(rate, 4) +
           little(rate * block, 4) + little(block, 2) + little(bits, 2);
  };
  // The RIFF size counts what follows it, so 4 bytes for "WAVE" are added to the chunks.
  auto riff = [&](const std::string& chunks) {
    return "RIFF" + little(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
  };
  // The declared size and the bytes really written are separate, so that a chunk can claim more
  // than the file holds.
  auto data = [&](std::uint32_t declared, std::size_t present) {
    return "data" + little(declared, 4) + std::string(present, '\x10');
  };
  struct Case {
    const char* label;
    std::string bytes;
  };
  // The 5-byte LIST chunk is followed by a zero pad byte, as RIFF chunks start on even offsets; a
  // reader that forgets it looks for "fmt " one byte early. In the last case 1002 bytes hold 250
  // frames of 4 bytes and half of another.
  const Case cases[] = {
      {"16-bit stereo, a LIST chunk of odd length first",
       riff("LIST" + little(5, 4) + "abcde" + std::string(1, '\0') + format(1, 2, 22050, 16) +
            data(4000, 4000))},
      {"8-bit mono", riff(format(1, 1, 8000, 8) + data(801, 801))},
      {"32-bit float", riff(format(3, 1, 44100, 32) + data(400, 400))},
      {"a data chunk cut off before its end", riff(format(1, 1, 44100, 16) + data(4000, 1000))},
      {"a data chunk with half a frame", riff(format(1, 2, 44100, 16) + data(1002, 1002))},
  };
  const test::ScratchFolder scratch("wav-shapes");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto file = scratch.path() / "shape.wav";
    // The stream is a temporary, closed at the end of this statement, so the whole file is written
    // before either load opens it.
    std::ofstream(file, std::ios::binary) << c.bytes;
    auto full = SoundClip::loadWav(file);
    auto lean = SoundClip::loadWav(file, /*decode=*/false);
    // Both loads must accept or refuse a shape alike. One that both refuse has no lengths to
    // compare and is skipped.
    ASSERT_EQ(!full, !lean);
    if (!full) continue;
    EXPECT_EQ(lean->frames(), full->frames());
    EXPECT_EQ(lean->channels(), full->channels());
    EXPECT_EQ(lean->sampleRate(), full->sampleRate());
  }
}

TEST_F(AudioTest, ScenesPlaceSourcesWithClipsAndMixerGroups) {
  registerAudioTypes();
  engine.loadSceneNow("tests/platform/audio/fixtures/Sounds.json");
  auto* music = engine.find("Music")->component<SoundSource>();
  auto* click = engine.find("Click")->component<SoundSource>();
  ASSERT_TRUE(music && click);
  // The music starts with the scene, while the click waits until its "Play" is invoked by name.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(click->isPlaying());
  ASSERT_TRUE(click->invoke("Play"));
  EXPECT_TRUE(click->isPlaying());

  // The game's mixer (content/sounds/mixer.json) has the two levels its settings set.
  AudioMixer& mixer = engine.service<AudioMixer>();
  EXPECT_TRUE(mixer.setParameter("BG_Sound", -80));
  EXPECT_TRUE(mixer.setParameter("Music", 0));
  // Largest absolute sample of the last block over both channels, or 0 when the block is empty.
  auto loudest = [&] {
    float peak = 0;
    for (float s : audio.output().lastBlock()) peak = std::max(peak, std::abs(s));
    return peak;
  };
  engine.service<Listener>().setVolume(0);
  engine.runFrames(3);
  EXPECT_GT(loudest(), 0.0f) << "the music ignores the listener volume";
  // With the music stopped, the click is left under a listener volume of 0. The block must then be
  // exactly silent even though the click still counts as playing.
  music->stop();
  click->play();
  engine.runFrames(2);
  EXPECT_TRUE(click->isPlaying());
  EXPECT_EQ(loudest(), 0.0f);
}

TEST_F(AudioTest, ASceneNamingAMissingClipFailsToLoad) {
  // With the types registered, the load can get as far as the clip, and the error is about that
  // and not about an unknown component.
  registerAudioTypes();
  try {
    engine.loadSceneNow("tests/platform/audio/fixtures/MissingClip.json");
    FAIL() << "the load should fail";
  } catch (const SceneLoadError& e) {
    // The error has to name the missing clip, so that whoever edits the scene can find it.
    EXPECT_NE(std::string(e.what()).find("no_such_sound"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace blz
