/*
 * Checks how the stored level number becomes the level to play and how completion and retry move
 * it, on a bare preference store without a scene. Stored numbers run from 1 to 10 and indices from
 * 0 to 9, so level 7 is index 6; mixing the two shifts play by one level.
 */
#include <gtest/gtest.h>

#include "common/PreferenceKeys.h"
#include "gameplay/LevelProgress.h"
#include "platform/prefs/PreferenceStore.h"

using game::LevelProgress;

namespace {

TEST(LevelProgressTest, TheStoredNumberCountsFromOneAndTheIndexFromZero) {
  blz::PreferenceStore store;
  LevelProgress progress(store);
  EXPECT_TRUE(progress.beginFirstPlay());
  EXPECT_EQ(store.readInt(game::keys::kLevelNumber), 1);
  EXPECT_FALSE(progress.beginFirstPlay()) << "only the first load";
  progress.choose(LevelProgress::indexOf(7));
  EXPECT_EQ(progress.storedNumber(), 7);
  EXPECT_EQ(progress.levelToPlay(10), 6);
  EXPECT_EQ(LevelProgress::numberOf(6), 7);
}

TEST(LevelProgressTest, ALevelOutsideTheTenOrTheSceneTablePlaysTheNearest) {
  // Two limits apply. The store is corrected to 1 to 10, while a shorter scene table limits just
  // the index: 9 stored with three entries plays index 2 and stays 9. A table size of 0 sets no
  // limit, so 5 gives index 4.
  const struct {
    int stored, tableSize, index, storedAfter;
  } cases[] = {
      {0, 10, 0, 1},  {1, 10, 0, 1}, {10, 10, 9, 10}, {11, 10, 9, 10},
      {-4, 10, 0, 1}, {9, 3, 2, 9},  {5, 0, 4, 5},
  };
  for (const auto& c : cases) {
    blz::PreferenceStore store;
    store.writeInt(game::keys::kLevelNumber, c.stored);
    LevelProgress progress(store);
    EXPECT_EQ(progress.levelToPlay(c.tableSize), c.index) << c.stored << " of " << c.tableSize;
    EXPECT_EQ(progress.storedNumber(), c.storedAfter) << c.stored << " of " << c.tableSize;
  }
}

// Completing level 3 unlocks level 4 and moves on to it; retry on its panel comes back to
// level 3 and level 4 stays unlocked. The unlock keys are those of the stored level set.
TEST(LevelProgressTest, CompletionAndRetryMoveTheLevelToPlayBothWays) {
  for (const int levelSet : {0, 2}) {
    blz::PreferenceStore store;
    store.writeInt(game::keys::kSceneNumber, levelSet);
    LevelProgress progress(store);
    progress.choose(2);
    EXPECT_EQ(progress.completed(2), 3);
    EXPECT_EQ(store.readInt(game::keys::unlockKey(levelSet, 3)), 1);
    EXPECT_EQ(progress.storedNumber(), 4);
    // Takes the index now to be played, 3, and steps back to the completed level, index 2.
    EXPECT_EQ(progress.retriedAfterCompletion(3), 2);
    EXPECT_EQ(progress.storedNumber(), 3);
    EXPECT_TRUE(progress.unlocked(2));
    EXPECT_TRUE(progress.unlocked(3));
    EXPECT_FALSE(progress.unlocked(4));

    // Stores 5, so the 10 read below must come from retriedLastLevel().
    progress.choose(4);
    progress.retriedLastLevel();
    EXPECT_EQ(progress.storedNumber(), 10);
  }
}

}  // namespace
