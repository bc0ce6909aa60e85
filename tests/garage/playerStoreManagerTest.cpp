/*
 * Exercises the item store as a player meets it, pressing buttons through their scene bindings and
 * reading cards, models, sliders and preferences afterwards. open() stores the cash, loads the
 * Store scene and runs one frame, after which the first item is on show. One handler serves
 * several buttons and acts by the button's name, so the tests cover known names, an unknown one
 * and the names that leave the scene. Ownership and the equipped item live in preferences, which
 * tests may write before opening or between presses.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/PreferenceKeys.h"
#include "frontend/FrontendHarness.h"
#include "garage/playerStoreManager.h"
#include "garage/register_garage.h"
#include "platform/render/register_render.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using game::playerStoreManager;

namespace {

class playerStoreManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blz::registerRenderTypes();
    game::registerGarageTypes();
    // Sound is on by default in these tests, so that the click test has a sound to hear before it
    // turns the setting off.
    run.prefs().writeInt(game::keys::kSound, 1);
  }
  void open(int cash) {
    run.prefs().writeInt(game::keys::kCash, cash);
    run.engine.loadSceneNow("Store");
    // The store fills in its cards, buttons and cash label by the end of its first frame, so
    // checks made before it would see the scene's raw state.
    run.engine.runFrame();
  }
  // Presses a store button through its scene binding, as a click does.
  void press(const std::string& path) {
    run.component<blz::Button>("Store/" + path).clickBinding.invoke();
  }
  playerStoreManager& store() { return run.component<playerStoreManager>("Store"); }
  bool shown(const std::string& path) { return run.activeFlag("Store/" + path); }
  std::string cashText() { return run.component<blz::Text>("Store/Cash").text(); }
  float slider(const char* name) {
    return run.component<blz::Slider>(std::string("Store/") + name).value();
  }

  FrontendHarness run{nullptr, "garage"};
};

TEST_F(playerStoreManagerTest, TheFirstFrameShowsItemZeroOwnedAndTheCashAsABareNumber) {
  open(700);
  EXPECT_EQ(cashText(), "700");
  EXPECT_FALSE(shown("Video"));
  EXPECT_TRUE(shown("Cards/C0"));
  EXPECT_TRUE(run.activeFlag("Models/M0"));
  EXPECT_FALSE(shown("Cards/C1"));
  EXPECT_FALSE(shown("Buttons/Buy"));
  EXPECT_TRUE(shown("Buttons/Equipped")) << "an absent \"EquipeItem\" reads 0: item 0";
  EXPECT_FALSE(shown("Buttons/Equipe"));
  EXPECT_FALSE(shown("Buttons/Previous"));
  EXPECT_TRUE(shown("Buttons/Next"));
  EXPECT_EQ(slider("First"), 10);
  // The sliders are set at once for the first item; no further frames are needed to reach 10 and
  // 30.
  EXPECT_EQ(slider("Third"), 30);
}

TEST_F(playerStoreManagerTest, TheButtonsNameSaysWhatTheyDoAndBrowsingStopsAtTheEnds) {
  open(0);
  // Previous at item 0 must leave the index at 0, even though the button is hidden and a player
  // could not press it.
  press("Buttons/Previous");
  EXPECT_EQ(store().arrayIndex, 0);
  press("Buttons/Next");
  EXPECT_EQ(store().arrayIndex, 1);
  EXPECT_TRUE(shown("Cards/C1"));
  EXPECT_FALSE(shown("Cards/C0"));
  EXPECT_TRUE(run.activeFlag("Models/M1"));
  EXPECT_EQ(store().ItemPrice, 300);
  EXPECT_TRUE(shown("Buttons/Buy"));
  EXPECT_TRUE(shown("Cards/C1/Badge"));
  EXPECT_EQ(slider("Second"), 50);
  // Five presses from item 1 would reach 6; the index must stop at 3, the last item.
  for (int i = 0; i < 5; ++i) press("Buttons/Next");
  EXPECT_EQ(store().arrayIndex, 3);
  EXPECT_FALSE(shown("Buttons/Next"));
  EXPECT_TRUE(shown("Buttons/Previous"));

  press("Buttons/Shuffle");
  EXPECT_EQ(store().arrayIndex, 3) << "an unknown name only refreshes the browse buttons";
  press("Buttons/Proceed");
  // The scene change takes effect when the next frame runs, so the active scene is checked only
  // after it.
  run.engine.runFrame();
  EXPECT_EQ(run.engine.activeSceneName(), "LevelSelection");
}

TEST_F(playerStoreManagerTest, BackLeavesForTheMainMenu) {
  open(0);
  press("Buttons/Back");
  run.engine.runFrame();
  EXPECT_EQ(run.engine.activeSceneName(), "MainMenu");
}

TEST_F(playerStoreManagerTest, EquippingNeedsAnOwnedItemAndShowsOnlyTheEquippedMarker) {
  run.prefs().writeInt(game::keys::ownedKey(2), 1);
  open(0);
  press("Buttons/Next");  // item 1, not owned
  press("Buttons/Equipe");
  // The key must stay absent, not merely keep a value: an absent key reads as 0, which would look
  // like item 0 equipped.
  EXPECT_FALSE(run.prefs().hasKey(game::keys::kEquippedItem));
  EXPECT_TRUE(shown("Buttons/Buy")) << "a not owned item keeps its buy button";
  EXPECT_FALSE(shown("Buttons/Equipped"));

  press("Buttons/Next");  // item 2, owned
  EXPECT_TRUE(shown("Buttons/Equipe"));
  EXPECT_FALSE(shown("Cards/C2/Badge"));
  press("Buttons/Equipe");
  EXPECT_EQ(run.prefs().readInt(game::keys::kEquippedItem), 2);
  // Equipping writes two keys, and both must name the same item.
  EXPECT_EQ(run.prefs().readInt(game::keys::kCurrentItem), 2);
  EXPECT_TRUE(shown("Buttons/Equipped"));
  EXPECT_FALSE(shown("Buttons/Equipe"));
  EXPECT_FALSE(shown("Buttons/Buy"));

  // Moving away and back checks that the equipped marker follows the stored item and is not just
  // left over from the press.
  press("Buttons/Previous");
  press("Buttons/Previous");  // item 0: owned, not equipped
  EXPECT_TRUE(shown("Buttons/Equipe"));
  EXPECT_FALSE(shown("Buttons/Equipped"));
  press("Buttons/Next");
  press("Buttons/Next");  // item 2 again: equipped
  EXPECT_FALSE(shown("Buttons/Equipe"));
  EXPECT_TRUE(shown("Buttons/Equipped"));
}

TEST_F(playerStoreManagerTest, ThePriceLabelMustHoldAWholeNumber) {
  open(100000);
  // The label holds two letter Os, not zeros. The cash would easily cover 300, so the message
  // below can only come from the price that failed to parse.
  run.component<blz::Text>("Store/Cards/C1/Price").setText("3OO");
  press("Buttons/Next");
  press("Buttons/Buy");
  EXPECT_TRUE(shown("NEC")) << "an unreadable price is never free";
  EXPECT_FALSE(store().confirmation);
}

TEST_F(playerStoreManagerTest, TheClickIsSilentWhileSoundIsOff) {
  open(0);
  auto& click = run.component<blz::SoundSource>("Store/Click");
  press("Buttons/Next");
  EXPECT_TRUE(click.isPlaying());
  // Stopped by hand, since a click still playing from the first press would make the last check
  // fail for the wrong reason.
  click.stop();
  // Changed while the store is open, so the setting has to be read at each press.
  run.prefs().writeInt(game::keys::kSound, 0);
  press("Buttons/Previous");
  EXPECT_FALSE(click.isPlaying());
}

}  // namespace
