#pragma once

namespace blz {
class Engine;
class PreferenceStore;
}  // namespace blz

namespace game {

// Which trucks and store items the player owns ("BuyItem_<index>", one key space for the garage
// and the item store), and the one rule by which either screen buys one.
class Ownership {
 public:
  explicit Ownership(blz::PreferenceStore& store) : store_(store) {}
  // The player's, in the store of `engine`'s run.
  explicit Ownership(blz::Engine& engine);

  bool owned(int index) const;
  // The first truck and item come with the game: every screen that sells them says so on opening.
  void grantFirst();

  // Buys what is not yet owned when the cash covers the price: true when it was bought. The
  // ownership is stored before the cash is taken, so a run cut short between the two writes
  // never leaves the player charged for nothing.
  bool buy(int index, int price);

 private:
  blz::PreferenceStore& store_;
};

}  // namespace game
