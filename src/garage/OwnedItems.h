#pragma once

#include <string>

namespace game {

// The preference key that marks the truck or item with this index as owned. The garage and
// the item store share the one key space.
inline std::string ownedKey(int index) {
  return "BuyItem_" + std::to_string(index);
}

}  // namespace game
