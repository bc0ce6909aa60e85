#pragma once

namespace blz {
class PreferenceStore;
}  // namespace blz

namespace game {

// How far the player has come through the ten levels: the level to play next ("Level_Number",
// stored from 1), the unlocked levels ("levels_<set>_<index>", by index from 0) and the first
// play. The code counts levels by index from 0; the stored number is mapped here and nowhere
// else. Every value is read from the store when asked for.
class LevelProgress {
 public:
  explicit LevelProgress(blz::PreferenceStore& store) : store_(store) {}

  static int indexOf(int levelNumber) { return levelNumber - 1; }
  static int numberOf(int levelIndex) { return levelIndex + 1; }

  // The stored number of the level to play next, as stored (1 to 10 unless damaged).
  int storedNumber() const;
  // The level to play next, by index; a level choice (selection screen, command line, bot).
  void choose(int levelIndex);

  // The gameplay scene's first load after installation plays level 1: true that once.
  bool beginFirstPlay();
  // The index of the level to play from the stored number: one outside the ten plays the
  // nearest (and the store is put right), one beyond a shorter table of the scene's its last.
  int levelToPlay(int tableSize);

  bool unlocked(int levelIndex) const;
  void unlock(int levelIndex);

  // A level other than the last completed: the next one is unlocked and becomes the one to
  // play. Returns the next level's index.
  int completed(int levelIndex);
  // Retry on a completion panel replays the completed level: the raise of the level to play is
  // taken back, while the level it unlocked stays unlocked. `nextIndex` is what `completed`
  // returned; the replayed level's index is returned.
  int retriedAfterCompletion(int nextIndex);
  // Retry on the last level's panel.
  void retriedLastLevel();

 private:
  int levelSet() const;

  blz::PreferenceStore& store_;
};

}  // namespace game
