/*
 * Checks the test that decides whether opening a sound device is worth trying. The folders and
 * settings it looks at are passed in as Places, so a scratch folder can play the part of a machine
 * and the result does not depend on the one running the tests. The first test varies the files,
 * the second the settings.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/SoundDeviceCheck.h"
#include "support/ScratchFolder.h"

namespace blz {
namespace {

namespace fs = std::filesystem;

// A machine's folders in miniature: each case adds one trace of a sound device (or one that is
// not) to an otherwise empty machine.
TEST(SoundDeviceCheck, ProbesOnlyWhereSomethingPointsToADevice) {
  // A control node alone is no reason to try, since sound is played through a playback node.
  struct Case {
    const char* what;
    const char* file;  // made under the fixture's root, when set
    bool mayExist;
  };
  const Case cases[] = {
      {"nothing at all", nullptr, false},
      {"a sound card's playback node", "snd/pcmC0D0p", true},
      {"only a sound card's control node", "snd/controlC0", false},
      {"a PulseAudio socket", "run/pulse/native", true},
      {"a PipeWire socket", "run/pipewire-0", true},
      {"the player's ALSA configuration", "home/.asoundrc", true},
  };
  const blz::test::ScratchFolder scratch("sound-check");
  for (const Case& c : cases) {
    const fs::path root = scratch / "root";
    // The root is emptied for each case, or a trace left by the one before would still be found.
    fs::remove_all(root);
    fs::create_directories(root / "snd");
    fs::create_directories(root / "run");
    if (c.file) {
      // Needed for run/pulse and home, which are not among the folders made above.
      fs::create_directories((root / c.file).parent_path());
      std::ofstream(root / c.file) << "";
    }
    SoundDeviceCheck::Places places{.cardFolder = root / "snd",
                                    .runtimeFolder = root / "run",
                                    .alsaConfig = root / "home/.asoundrc",
                                    .pulseServer = "",
                                    .chosenDriver = ""};
    EXPECT_EQ(SoundDeviceCheck::anyMayExist(places), c.mayExist) << c.what;
  }
}

TEST(SoundDeviceCheck, AServerAddressOrAChosenDriverIsAlwaysTried) {
  SoundDeviceCheck::Places nowhere{.cardFolder = "/no/such/folder",
                                   .runtimeFolder = "",
                                   .alsaConfig = "",
                                   .pulseServer = "",
                                   .chosenDriver = ""};
  // The baseline has to be false, or the two checks below would prove nothing. Each of them
  // changes one setting in a fresh copy.
  EXPECT_FALSE(SoundDeviceCheck::anyMayExist(nowhere));
  SoundDeviceCheck::Places server = nowhere;
  server.pulseServer = "tcp:sound.local";
  EXPECT_TRUE(SoundDeviceCheck::anyMayExist(server));
  SoundDeviceCheck::Places chosen = nowhere;
  chosen.chosenDriver = "alsa";
  EXPECT_TRUE(SoundDeviceCheck::anyMayExist(chosen));
}

}  // namespace
}  // namespace blz
