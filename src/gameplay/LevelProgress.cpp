/*
 * Keeps the player's progress as integers in the preference store, with no copy in memory, so each
 * call sees what the last one wrote. A scene load turns the stored number into a level index, a
 * completion raises it and unlocks the next level, and a retry lowers it again.
 */
#include "gameplay/LevelProgress.h"

#include <algorithm>
#include <string>

#include "common/PreferenceKeys.h"
#include "gameplay/LevelRule.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

int LevelProgress::storedNumber() const {
  return store_.readInt(keys::kLevelNumber);
}

void LevelProgress::choose(int levelIndex) {
  store_.writeInt(keys::kLevelNumber, numberOf(levelIndex));
}

bool LevelProgress::beginFirstPlay() {
  if (store_.readInt(keys::kFirstPlay) != 0) return false;
  // Level 1 is stored before the flag, so a run cut short between the writes counts as a first
  // play again.
  choose(0);
  store_.writeInt(keys::kFirstPlay, 1);
  return true;
}

int LevelProgress::levelToPlay(int tableSize) {
  const int stored = storedNumber();
  // A stored 0 becomes 1 and a stored 14 becomes 10, and the corrected number is written back.
  int level = std::clamp(stored, 1, LevelRule::kLevelCount);
  if (level != stored) {
    blz::Log::warning("Level_Number " + std::to_string(stored) + " is outside 1 to " +
                      std::to_string(LevelRule::kLevelCount) + "; playing level " +
                      std::to_string(level));
    store_.writeInt(keys::kLevelNumber, level);
  }
  // This limit is not written back: with 8 stored and a table of five, index 4 is played and the
  // store keeps 8.
  if (tableSize > 0 && level > tableSize) {
    blz::Log::warning("this scene has " + std::to_string(tableSize) + " levels; playing level " +
                      std::to_string(tableSize));
    level = tableSize;
  }
  return indexOf(level);
}

bool LevelProgress::unlocked(int levelIndex) const {
  return store_.readInt(keys::unlockKey(levelSet(), levelIndex)) == 1;
}

void LevelProgress::unlock(int levelIndex) {
  store_.writeInt(keys::unlockKey(levelSet(), levelIndex), 1);
}

int LevelProgress::completed(int levelIndex) {
  // Completing index 2 unlocks index 3 and raises a stored 3 to 4. There is no upper check, so the
  // caller keeps the last level out.
  const int next = levelIndex + 1;
  unlock(next);
  store_.writeInt(keys::kLevelNumber, storedNumber() + 1);
  return next;
}

int LevelProgress::retriedAfterCompletion(int nextIndex) {
  const int replayed = nextIndex - 1;
  unlock(replayed);
  store_.writeInt(keys::kLevelNumber, storedNumber() - 1);
  return replayed;
}

void LevelProgress::retriedLastLevel() {
  store_.writeInt(keys::kLevelNumber, LevelRule::kLevelCount);
}

int LevelProgress::levelSet() const {
  return store_.readInt(keys::kSceneNumber);
}

}  // namespace game
