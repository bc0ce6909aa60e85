/*
 * Compares the fixed facts of the ten levels, looked up by an index from 0, with a table written
 * out here, so a change to a level's rule has to be made in both places.
 */
#include <gtest/gtest.h>

#include "gameplay/LevelRule.h"

using game::LevelRule;

namespace {

TEST(LevelRuleTest, EachLevelsFacts) {
  // The last two rows lie outside the ten: -1 gets the facts of index 0, and 12 those of index 9,
  // including being the last level.
  const struct {
    int index;
    bool multiTask, ladderButtons, skidSound, last;
  } cases[] = {
      {0, false, false, true, false},  {1, false, false, true, false},
      {2, false, true, false, false},  {3, false, true, false, false},
      {4, false, false, true, false},  {5, false, false, true, false},
      {6, false, false, true, false},  {7, false, true, false, false},
      {8, true, true, true, false},    {9, true, true, true, true},
      {-1, false, false, true, false}, {12, true, true, true, true},
  };
  for (const auto& c : cases) {
    const LevelRule& rule = LevelRule::of(c.index);
    EXPECT_EQ(rule.multiTask, c.multiTask) << c.index;
    EXPECT_EQ(rule.ladderButtons, c.ladderButtons) << c.index;
    EXPECT_EQ(rule.skidSound, c.skidSound) << c.index;
    EXPECT_EQ(LevelRule::isLast(c.index), c.last) << c.index;
  }
}

}  // namespace
