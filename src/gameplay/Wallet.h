#pragma once

#include <string>

namespace blz {
class Engine;
class PreferenceStore;
}  // namespace blz

namespace game {

// The player's cash, stored under "Cash" and read afresh at every use, so every screen shows the
// same amount. Amounts saturate at the integer limits instead of wrapping.
class Wallet {
 public:
  explicit Wallet(blz::PreferenceStore& store) : store_(store) {}
  // The player's, in the store of `engine`'s run.
  explicit Wallet(blz::Engine& engine);

  int cash() const;
  bool covers(int price) const { return cash() >= price; }
  // Takes the price when the cash covers it; false, and nothing taken, when it does not.
  bool spend(int price);
  void earn(int amount);

  // The cash as a screen shows it when it opens: the bare amount ("1500").
  std::string shownAtOpen() const;
  // The cash as a screen shows it after a purchase or a reward: "$ 1500".
  std::string shownAfterChange() const;

 private:
  blz::PreferenceStore& store_;
};

}  // namespace game
