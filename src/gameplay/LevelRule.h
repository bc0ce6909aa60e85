#pragma once

namespace game {

// What sets one of the ten levels apart in the code (the rest is the level's scene data), by
// level index from 0. One table, so a level's facts are read in one place.
struct LevelRule {
  static constexpr int kLevelCount = 10;
  static constexpr int kCompletionBonus = 100;  // cash for every completed level, besides coins

  bool multiTask = false;      // the incident comes in several tasks, switched by task buttons
  bool ladderButtons = false;  // parking shows the ladder's up and down buttons
  bool skidSound = true;       // the call's incident view plays a car skidding

  // The rule of the level with this index; an index outside the ten is treated as the nearest.
  static const LevelRule& of(int levelIndex);
  static bool isLast(int levelIndex) { return levelIndex >= kLevelCount - 1; }
};

}  // namespace game
