/*
 * Checks buying and owning on a bare preference store, with the cash under one key and an
 * ownership key for each item index. A purchase changes both or neither.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/PreferenceKeys.h"
#include "gameplay/Ownership.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

// The one purchase rule of the garage and the item store.
TEST(OwnershipTest, APurchaseNeedsTheCashAndSomethingNotYetOwned) {
  // 300 for a price of 300 is enough and leaves 0, while 299 buys nothing. An unreadable price
  // stands as the largest int, so it is refused for lack of cash instead of passing as free, which
  // a 0 would do.
  const struct {
    const char* what;
    int cash, price;
    bool ownedBefore, bought;
    int cashAfter;
  } cases[] = {
      {"exactly the price", 300, 300, false, true, 0},
      {"one short", 299, 300, false, false, 299},
      {"already owned", 5000, 300, true, false, 5000},
      {"free", 0, 0, false, true, 0},
      {"an unreadable price", 100000, std::numeric_limits<int>::max(), false, false, 100000},
  };
  for (const auto& c : cases) {
    blz::PreferenceStore store;
    store.writeInt(game::keys::kCash, c.cash);
    if (c.ownedBefore) store.writeInt(game::keys::ownedKey(2), 1);
    game::Ownership ownership(store);
    EXPECT_EQ(ownership.buy(2, c.price), c.bought) << c.what;
    EXPECT_EQ(store.readInt(game::keys::kCash), c.cashAfter) << c.what;
    EXPECT_EQ(ownership.owned(2), c.bought || c.ownedBefore) << c.what;
    // The neighbouring index shows that a purchase writes no key but its own.
    EXPECT_FALSE(ownership.owned(1)) << c.what;
  }
}

TEST(OwnershipTest, TheFirstTruckIsOwnedOnceGrantedAndOnlyOneCountsAsOwned) {
  blz::PreferenceStore store;
  game::Ownership ownership(store);
  EXPECT_FALSE(ownership.owned(0));
  // Index 0 gets no special treatment from owned(): until this grant is stored, the first truck
  // counts as not owned.
  ownership.grantFirst();
  EXPECT_TRUE(ownership.owned(0));
  store.writeInt(game::keys::ownedKey(3), 2);
  EXPECT_FALSE(ownership.owned(3)) << "only 1 means owned";
}

}  // namespace
