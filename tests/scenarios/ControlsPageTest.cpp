// The settings' controls page, played through its buttons and the keyboard: a rebind shows at
// once and drives at once, a taken key is swapped, Escape cancels a wait without closing the
// page, and the bindings are stored under the engine's keys only, for the next run to read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ControlsPersistence.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "support/MainMenu.h"
#include "support/ProgramSetUp.h"

namespace {

constexpr const char* kPage = "MenuCanvas/ControlsPanel";

class ControlsPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(support::openMainMenu(run));
    tap("MenuCanvas/MainScreen/Settings");
    tap("MenuCanvas/SettingsPanel/Card/Controls");
  }

  void tap(const std::string& path) {
    ASSERT_TRUE(run.click(path)) << path << " cannot be tapped";
    run.frames(1);
  }
  std::string cell(int row, const char* column) {
    return run
        .component<blz::Text>(std::string(kPage) + "/Card/Row" + std::to_string(row) + "/" +
                              column + "/Label")
        .text();
  }
  std::string message() {
    return run.component<blz::Text>(std::string(kPage) + "/Card/Message").text();
  }
  blz::Input& input() { return run.engine.service<blz::Input>(); }

  support::TestRun run{support::asTheProgram()};
};

TEST_F(ControlsPage, ListsTheKeysAndRebindsThemAtOnce) {
  EXPECT_EQ(cell(0, "Key1"), "W");
  EXPECT_EQ(cell(0, "Key2"), "UP");
  EXPECT_EQ(cell(4, "Pad"), "PAD B");

  tap(std::string(kPage) + "/Card/Row0/Key1");
  EXPECT_EQ(cell(0, "Key1"), "PRESS A KEY");
  run.pressKey(SDL_SCANCODE_K);
  EXPECT_EQ(cell(0, "Key1"), "K");
  EXPECT_EQ(message(), "K now does ACCELERATE");
  run.holdKey(SDL_SCANCODE_K);
  run.frames(1);
  EXPECT_TRUE(input().actionHeld(blz::ControlAction::Accelerate));
  run.releaseKey(SDL_SCANCODE_K);

  // A key another action holds is swapped between the two.
  tap(std::string(kPage) + "/Card/Row1/Key1");
  run.pressKey(SDL_SCANCODE_K);
  EXPECT_EQ(message(), "K now does BRAKE / REVERSE; ACCELERATE takes S");
  EXPECT_EQ(cell(0, "Key1"), "S");
  EXPECT_EQ(cell(1, "Key1"), "K");

  // Stored under the engine's own keys, and read back as they are by the next run.
  for (const auto& [key, value] : run.prefs().values()) {
    if (key.find("controls") != std::string::npos) {
      EXPECT_EQ(key.rfind("engine.controls.", 0), 0u) << key;
    }
  }
  EXPECT_EQ(blz::ControlsPersistence::load(run.prefs()), input().bindings());
}

TEST_F(ControlsPage, EscapeCancelsTheWaitThenClosesThePage) {
  tap(std::string(kPage) + "/Card/Row7/Pad");
  EXPECT_EQ(cell(7, "Pad"), "PRESS A BUTTON");
  run.pressKey(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(run.active(kPage)) << "Escape cancels the wait only";
  EXPECT_EQ(cell(7, "Pad"), "PAD START");
  EXPECT_EQ(message(), "Nothing changed");

  tap(std::string(kPage) + "/Card/Row0/Key1");
  run.pressKey(SDL_SCANCODE_F9);
  EXPECT_EQ(message(), "F9 is kept for the internet switch");
  EXPECT_EQ(cell(0, "Key1"), "W");

  run.pressKey(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(run.active(kPage));
  EXPECT_TRUE(run.active("MenuCanvas/SettingsPanel")) << "back to the settings beneath";
}

TEST_F(ControlsPage, DamagedStoredBindingsGiveTheDefaultsBack) {
  blz::PreferenceStore prefs;
  blz::ControlsPersistence::save(prefs, blz::ControlBindings::defaults());
  prefs.writeInt(blz::ControlsPersistence::keyName(blz::ControlAction::Pause, "key1"),
                 SDL_SCANCODE_W);
  EXPECT_EQ(blz::ControlsPersistence::load(prefs), blz::ControlBindings::defaults());
  EXPECT_TRUE(support::TestRun::logged(
      "the stored controls are damaged: the default keys and buttons are back"));
}

// Controls stored before the siren's key existed: H and the D-pad's up were the player's own for
// other actions, so the new action waits for a key rather than costing every rebind.
TEST_F(ControlsPage, AnActionAddedSinceTheControlsWereStoredTakesOnlyFreeKeys) {
  using blz::ControlAction;
  using blz::ControlsPersistence;
  const auto storedWithoutSiren = [](const blz::ControlBindings& bindings) {
    auto prefs = std::make_unique<blz::PreferenceStore>();
    for (int a = 0; a < blz::kControlActionCount; ++a) {
      const auto action = static_cast<ControlAction>(a);
      if (action == ControlAction::SirenTone) continue;
      prefs->writeInt(ControlsPersistence::keyName(action, "key1"), bindings.key(action, 0));
      prefs->writeInt(ControlsPersistence::keyName(action, "key2"), bindings.key(action, 1));
      prefs->writeInt(ControlsPersistence::keyName(action, "pad"), bindings.padButton(action));
    }
    return prefs;
  };
  blz::ControlBindings mine = blz::ControlBindings::defaults();
  mine.setKey(ControlAction::SirenTone, 0, SDL_SCANCODE_UNKNOWN);
  mine.setPadButton(ControlAction::SirenTone, SDL_CONTROLLER_BUTTON_INVALID);
  mine.rebindKey(ControlAction::Accelerate, 1, SDL_SCANCODE_H);
  mine.rebindPadButton(ControlAction::ChangeView, SDL_CONTROLLER_BUTTON_DPAD_UP);

  const blz::ControlBindings loaded = ControlsPersistence::load(*storedWithoutSiren(mine));
  EXPECT_EQ(loaded.key(ControlAction::Accelerate, 1), SDL_SCANCODE_H);
  EXPECT_EQ(loaded.padButton(ControlAction::ChangeView), SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(loaded.key(ControlAction::SirenTone, 0), SDL_SCANCODE_UNKNOWN);
  EXPECT_EQ(loaded.padButton(ControlAction::SirenTone), SDL_CONTROLLER_BUTTON_INVALID);
  EXPECT_TRUE(loaded.valid());
  EXPECT_FALSE(support::TestRun::logged("the stored controls are damaged"));

  const auto usual =
      ControlsPersistence::load(*storedWithoutSiren(blz::ControlBindings::defaults()));
  EXPECT_EQ(usual, blz::ControlBindings::defaults()) << "free, so the usual key and button";
}

}  // namespace
