/*
 * Runs the same purchase scenarios against the garage and the item store, with each screen
 * described by a row of closures and object paths. A test stores a balance, opens the screen,
 * moves to the second entry and presses buy, then confirms or dismisses. The outcome is read from
 * the panels' active flags, the cash label and the preferences. The harness's preferences are the
 * state that both the test and the screen work on, so anything the screen should see on opening is
 * written first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "common/PreferenceKeys.h"
#include "frontend/FrontendHarness.h"
#include "garage/VehicleSelection.h"
#include "garage/playerStoreManager.h"
#include "garage/register_garage.h"
#include "platform/render/register_render.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// The garage and the item store sell by one rule: each screen is driven here the way a player
// does, to its second truck or item, and then asked the same questions.
struct Screen {
  const char* name;
  int price;                                   // of the second truck or item
  std::function<void(FrontendHarness&)> open;  // with the cash already stored
  std::function<void(FrontendHarness&)> showSecond;
  std::function<void(FrontendHarness&)> buy;
  // Callable even while the confirm panel is hidden, which lets the tests check that a stray yes
  // buys nothing.
  std::function<void(FrontendHarness&)> confirm;
  std::function<void(FrontendHarness&)> dismissMessage;
  const char* cashText;
  const char* confirmPanel;
  const char* notEnoughPanel;
  const char* buyButton;
  const char* equipButton;
};

// GoogleTest finds this by argument-dependent lookup and prints the screen's name for a failing
// parameter instead of its raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

// Goes through the button's click binding, so the scene's wiring from button to handler is tested
// along with the handler.
void pressStore(FrontendHarness& run, const std::string& path) {
  run.component<blz::Button>("Store/" + path).clickBinding.invoke();
}

game::VehicleSelection& garage(FrontendHarness& run) {
  return run.component<game::VehicleSelection>("Garage");
}

const Screen kScreens[] = {
    {"garage", 1200,
     [](FrontendHarness& run) {
       run.engine.loadSceneNow("Garage");
       // Loading the scene is not enough here: the garage panel is opened by activating its
       // object.
       run.object("Garage").setActive(true);
     },
     [](FrontendHarness& run) { garage(run).Next(); },
     [](FrontendHarness& run) { garage(run).Buy(); },
     [](FrontendHarness& run) { garage(run).Yes(); },
     [](FrontendHarness& run) { garage(run).OKButton(); }, "Garage/Cash", "Garage/Confirm",
     "Garage/NEC", "Garage/Hud/Buy", "Garage/Hud/Select"},
    {"item store", 300,
     [](FrontendHarness& run) {
       run.engine.loadSceneNow("Store");
       // The store is ready only after a frame has run, so the closure runs one before the test
       // looks at it.
       run.engine.runFrame();
     },
     [](FrontendHarness& run) { pressStore(run, "Buttons/Next"); },
     [](FrontendHarness& run) { pressStore(run, "Buttons/Buy"); },
     [](FrontendHarness& run) { pressStore(run, "Confirm/Yes"); },
     [](FrontendHarness& run) { pressStore(run, "NEC/OK"); }, "Store/Cash", "Store/Confirm",
     "Store/NEC", "Store/Buttons/Buy", "Store/Buttons/Equipe"},
};

class PurchaseScreensTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    blz::registerRenderTypes();
    game::registerGarageTypes();
  }
  void open(int cash) {
    // The cash goes in before the screen opens, because the label is checked straight after
    // opening and must already show this amount.
    run.prefs().writeInt(game::keys::kCash, cash);
    screen().open(run);
  }
  const Screen& screen() const { return GetParam(); }
  std::string cashText() { return run.component<blz::Text>(screen().cashText).text(); }
  int cash() const { return run.prefs().readInt(game::keys::kCash); }

  FrontendHarness run{nullptr, "garage"};
};

TEST_P(PurchaseScreensTest, BuyingWithExactlyThePriceLeavesDollarZeroAndChargesOnce) {
  open(screen().price);
  EXPECT_EQ(cashText(), std::to_string(screen().price)) << "the bare number on opening";
  // Nothing in the test wrote this key, so opening the screen is what marks entry 0 as owned.
  EXPECT_EQ(run.prefs().readInt(game::keys::ownedKey(0)), 1) << "the first is always owned";
  screen().showSecond(run);
  screen().buy(run);
  EXPECT_TRUE(run.activeFlag(screen().confirmPanel));
  screen().confirm(run);
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(cashText(), "$ 0");
  EXPECT_EQ(run.prefs().readInt(game::keys::ownedKey(1)), 1);
  EXPECT_FALSE(run.activeFlag(screen().confirmPanel));
  EXPECT_FALSE(run.activeFlag(screen().buyButton));
  EXPECT_TRUE(run.activeFlag(screen().equipButton));

  // The cash is refilled to the full price so that a second charge could succeed. With 0 left, the
  // check below would pass even if the yes were handled again.
  run.prefs().writeInt(game::keys::kCash, screen().price);
  screen().confirm(run);
  EXPECT_EQ(cash(), screen().price) << "a second yes buys nothing";
}

TEST_P(PurchaseScreensTest, NotEnoughCashShowsTheMessageAndChangesNothing) {
  open(screen().price - 1);
  screen().showSecond(run);
  screen().buy(run);
  EXPECT_TRUE(run.activeFlag(screen().notEnoughPanel));
  EXPECT_FALSE(run.activeFlag(screen().confirmPanel));
  screen().dismissMessage(run);
  EXPECT_FALSE(run.activeFlag(screen().notEnoughPanel));
  // Confirming after the message is dismissed must not get round the refused buy: the balance
  // stays at price - 1 and no owned key is created.
  screen().confirm(run);
  EXPECT_EQ(cash(), screen().price - 1);
  EXPECT_FALSE(run.prefs().hasKey(game::keys::ownedKey(1)));
  EXPECT_TRUE(run.activeFlag(screen().buyButton));
}

// Both screens share one key space: what one sold shows as owned in the other.
TEST_P(PurchaseScreensTest, WhatTheOtherScreenSoldIsOwnedHere) {
  // Written before opening, and with no cash, so the equip button can only come from the stored
  // ownership.
  run.prefs().writeInt(game::keys::ownedKey(1), 1);
  open(0);
  screen().showSecond(run);
  EXPECT_FALSE(run.activeFlag(screen().buyButton));
  EXPECT_TRUE(run.activeFlag(screen().equipButton));
}

INSTANTIATE_TEST_SUITE_P(BothScreens, PurchaseScreensTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // suffixes, so the name "item store", with its space, cannot be used
                           // directly.
                           return std::string(info.param.name) == "garage" ? "Garage" : "Store";
                         });

}  // namespace
