/*
 * Checks how the on/off settings are read from and written to the preference store, with no scene
 * around them. The settings object reaches the store through the engine, where the fixture
 * registers it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "common/PreferenceKeys.h"
#include "gameplay/PlayerSettings.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

// The settings on an engine with a store and nothing else: no listener, no device.
class PlayerSettingsTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the settings object exists before the store is
  // registered and cannot rely on it in its constructor.
  PlayerSettingsTest() { engine.setService<blz::PreferenceStore>(&prefs); }
  blz::Engine engine;
  blz::PreferenceStore prefs;
  game::PlayerSettings settings{engine};
};

TEST_F(PlayerSettingsTest, OnlyOneAndZeroAreStoredStates) {
  EXPECT_EQ(settings.stored(game::keys::kMusic), false) << "never stored reads 0";
  const struct {
    int value;
    // Empty for a number that is neither 0 nor 1, which keeps a foreign value apart from a plain
    // off.
    std::optional<bool> state;
  } cases[] = {{1, true}, {0, false}, {2, std::nullopt}, {-1, std::nullopt}};
  for (const auto& c : cases) {
    prefs.writeInt(game::keys::kMusic, c.value);
    EXPECT_EQ(settings.stored(game::keys::kMusic), c.state) << c.value;
  }
}

TEST_F(PlayerSettingsTest, AChangeIsStoredEvenWithNoListenerOrDevice) {
  settings.musicChanged(nullptr, false);
  settings.soundChanged(false);
  settings.vibrationChanged(true);
  settings.vibrateIfOn();
  EXPECT_EQ(prefs.readInt(game::keys::kMusic), 0);
  EXPECT_EQ(prefs.readInt(game::keys::kSound), 0);
  EXPECT_EQ(prefs.readInt(game::keys::kVibration), 1);
}

}  // namespace
