/*
 * Holds the ten levels' rules as compile-time constants: a few named variants, and a table that
 * assigns one to each level. Lookups return a reference into that table, so nothing is copied and
 * the reference stays valid.
 */
#include "gameplay/LevelRule.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr LevelRule kSingle{};
constexpr LevelRule kSingleLadder{.ladderButtons = true};
constexpr LevelRule kSingleLadderQuiet{.ladderButtons = true, .skidSound = false};
constexpr LevelRule kMultiLadder{.multiTask = true, .ladderButtons = true};

// The position is the level index, so the order matters: level 9 is entry 8.
constexpr std::array<LevelRule, LevelRule::kLevelCount> kRules{
    kSingle,             // 1
    kSingle,             // 2
    kSingleLadderQuiet,  // 3
    kSingleLadderQuiet,  // 4
    kSingle,             // 5
    kSingle,             // 6
    kSingle,             // 7
    kSingleLadderQuiet,  // 8
    kMultiLadder,        // 9
    kMultiLadder,        // 10
};

}  // namespace

const LevelRule& LevelRule::of(int levelIndex) {
  // -1 gives the first entry and 12 the last, so the lookup cannot leave the table.
  return kRules[static_cast<std::size_t>(std::clamp(levelIndex, 0, kLevelCount - 1))];
}

}  // namespace game
