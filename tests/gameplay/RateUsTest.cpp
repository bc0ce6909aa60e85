/*
 * Follows the rating popup through completions, a refusal and a rating. A completed level reaches
 * CheckForRateUs(), whose third call opens the popup; tests that need no played levels call it
 * directly. The count lasts across scene loads but not into a new run, while having rated is
 * stored in the preferences.
 */
#include "common/PreferenceKeys.h"
#include "gameplay/RateUs.h"

#include <gtest/gtest.h>

#include "GameplayHarness.h"

using game::RateUs;

namespace {

class RateUsTest : public ::testing::Test {
 protected:
  bool popupShown() const { return RateUs::instance->RateUsPopup->activeFlag(); }
  GameplayHarness game;
};

TEST_F(RateUsTest, TheThirdCompletionOfARunAsksForARating) {
  game.start(1);
  for (int completion = 1; completion <= 3; ++completion) {
    SCOPED_TRACE(completion);
    game.gm().OnLevelComplete();
    // The popup is decided inside OnLevelComplete(), so no frame has to run before this check.
    EXPECT_EQ(popupShown(), completion == 3);
    if (completion < 3) {
      game.engine.runFor(2.1);
      game.gm().Next();
      game.finishLoading();
    }
  }
  // A new run of the program counts from zero again.
  GameplayHarness restarted;
  restarted.start(1);
  restarted.gm().OnLevelComplete();
  EXPECT_FALSE(RateUs::instance->RateUsPopup->activeFlag());
}

TEST_F(RateUsTest, NotNowStartsTheCountAgain) {
  game.start(1);
  RateUs& rateUs = *RateUs::instance.get();
  for (int i = 0; i < 3; ++i) rateUs.CheckForRateUs();
  rateUs.NotNow();
  EXPECT_FALSE(popupShown());
  EXPECT_EQ(game.prefs().readInt(game::keys::kRateUsDone), 0);
  // Two silent calls and an asking third show that NotNow() set the count back to zero; merely
  // hiding the popup would let it return sooner.
  rateUs.CheckForRateUs();
  rateUs.CheckForRateUs();
  EXPECT_FALSE(popupShown());
  rateUs.CheckForRateUs();
  EXPECT_TRUE(popupShown());
}

TEST_F(RateUsTest, AfterRatingThePopupNeverComesBack) {
  game.start(1);
  RateUs& rateUs = *RateUs::instance.get();
  for (int i = 0; i < 3; ++i) rateUs.CheckForRateUs();
  rateUs.GoToStoreLink();
  EXPECT_EQ(game.openedLinks, (std::vector<std::string>{"https://example.org/blazeline/rate"}));
  EXPECT_EQ(game.prefs().readInt(game::keys::kRateUsDone), 1);
  EXPECT_FALSE(popupShown());
  // Five calls go past the third, where an unrated run would ask.
  for (int i = 0; i < 5; ++i) rateUs.CheckForRateUs();
  EXPECT_FALSE(popupShown());
}

TEST_F(RateUsTest, ALevelStillCompletesInASceneWithoutTheRatingPopup) {
  game.start(1);
  // Removed at once, so the completion that follows in the same frame already finds no popup to
  // ask.
  game.engine.destroyNow(game.object("RateUs"));
  game.gm().OnLevelComplete();
  game.gm().OnLevelComplete();
  EXPECT_TRUE(game.gm().IsCompleted);
  // Paid once for the two calls: the guard against a second payment must work without the popup
  // too.
  EXPECT_EQ(game.prefs().readInt(game::keys::kCash), 100);
}

}  // namespace
