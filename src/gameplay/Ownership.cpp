/*
 * Records ownership as a stored 1 per index and sells through a wallet opened on the same store.
 */
#include "gameplay/Ownership.h"

#include "common/PreferenceKeys.h"
#include "gameplay/Wallet.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

Ownership::Ownership(blz::Engine& engine) : store_(blz::PreferenceStore::of(engine)) {}

bool Ownership::owned(int index) const {
  return store_.readInt(keys::ownedKey(index)) == 1;
}

void Ownership::grantFirst() {
  store_.writeInt(keys::ownedKey(0), 1);
}

bool Ownership::buy(int index, int price) {
  Wallet wallet(store_);
  // An item already owned also returns false, so a repeated purchase costs nothing.
  if (owned(index) || !wallet.covers(price)) return false;
  store_.writeInt(keys::ownedKey(index), 1);
  wallet.spend(price);
  return true;
}

}  // namespace game
