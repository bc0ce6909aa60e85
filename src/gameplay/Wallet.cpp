/*
 * Works on the cash directly in the preference store: each change reads the amount, computes the
 * new one and writes it back.
 */
#include "gameplay/Wallet.h"

#include "common/PreferenceKeys.h"
#include "platform/core/Saturating.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

Wallet::Wallet(blz::Engine& engine) : store_(blz::PreferenceStore::of(engine)) {}

int Wallet::cash() const {
  return store_.readInt(keys::kCash);
}

bool Wallet::spend(int price) {
  if (!covers(price)) return false;
  // The check above has already ensured that the cash is at least the price.
  store_.writeInt(keys::kCash, blz::saturatingSubtract(cash(), price));
  return true;
}

void Wallet::earn(int amount) {
  // Near the integer maximum the sum stops at the limit and does not turn negative.
  store_.writeInt(keys::kCash, blz::saturatingAdd(cash(), amount));
}

std::string Wallet::shownAtOpen() const {
  return std::to_string(cash());
}

std::string Wallet::shownAfterChange() const {
  return "$ " + std::to_string(cash());
}

}  // namespace game
