/*
 * Runs game::Wallet against a fresh preference store and checks both the stored balance and the
 * text shown for it. The table tests write the cash under kCash before the wallet acts, and the
 * last test leaves the key absent. The tables mix ordinary sums with the int limits, where plain
 * arithmetic would overflow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/PreferenceKeys.h"
#include "gameplay/Wallet.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

// The cash must reach the price, so 0 is payable from 500 but not from -50, and a refused spend
// leaves the balance as it was.
TEST(WalletTest, SpendingTakesOnlyWhatTheCashCovers) {
  const struct {
    int cash, price;
    bool spent;
    int after;
  } cases[] = {
      {1200, 1200, true, 0},   {1199, 1200, false, 1199}, {500, 0, true, 500},  {0, 1, false, 0},
      {kMost, kMost, true, 0}, {100, kMost, false, 100},  {-50, 0, false, -50},
  };
  for (const auto& c : cases) {
    blz::PreferenceStore store;
    store.writeInt(game::keys::kCash, c.cash);
    EXPECT_EQ(game::Wallet(store).spend(c.price), c.spent) << c.cash << " - " << c.price;
    EXPECT_EQ(store.readInt(game::keys::kCash), c.after) << c.cash << " - " << c.price;
  }
}

// The sum is clamped at both ends: kMost - 1 plus 500 gives kMost, and kLeast + 1 minus 5 gives
// kLeast.
TEST(WalletTest, EarningStopsAtTheLimitAndTheCashIsShownTwoWays) {
  const struct {
    int cash, amount, after;
  } cases[] = {{400, 125, 525}, {kMost - 1, 500, kMost}, {0, 0, 0}, {kLeast + 1, -5, kLeast}};
  for (const auto& c : cases) {
    blz::PreferenceStore store;
    store.writeInt(game::keys::kCash, c.cash);
    game::Wallet wallet(store);
    wallet.earn(c.amount);
    EXPECT_EQ(wallet.cash(), c.after) << c.cash << " + " << c.amount;
    EXPECT_EQ(wallet.shownAtOpen(), std::to_string(c.after));
    EXPECT_EQ(wallet.shownAfterChange(), "$ " + std::to_string(c.after));
  }
}

TEST(WalletTest, ANeverStoredCashIsZero) {
  blz::PreferenceStore store;
  EXPECT_EQ(game::Wallet(store).shownAtOpen(), "0");
  EXPECT_FALSE(game::Wallet(store).covers(1));
}

}  // namespace
