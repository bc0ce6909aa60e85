#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "platform/replay/RecordingHeader.h"

namespace game {
class AutoplayBot;
class InputMonkey;
class SoakRunner;
}  // namespace game

namespace blz {

class DataFolderLock;
class InputRecorder;
class InputReplayer;
class Engine;
class GameServices;
class PreferenceStore;

// One run of the program: sets up the engine and its services from the options, loads the
// first scene and runs the main loop until the game quits or the options say stop.
class Application {
 public:
  explicit Application(Options options);
  ~Application();

  static constexpr int kBadContentStatus = 2;
  // --record, --frame-stats or --screenshot asked for a file that could not be written.
  static constexpr int kUnwrittenOutputStatus = 2;

  // With --replay: 0 when the replay matched the recording, 1 when it diverged (the log names
  // the first frame and field), 2 when the recording cannot be read.
  // Otherwise 0 on a normal end; 2 when the content is damaged (the build list, the first scene, or
  // a scene the game cannot go on without), another copy of the game holds the data folder, or
  // the recording, frame times or screenshot asked for could not be written. With
  // --autoplay: prints the bot's one-line result and returns 0 when it completed the level, 1
  // otherwise.
  int run();
  Engine& engine() { return *engine_; }

  // Stores `level` (1 to 10) as the level to play, as the level-selection screen does, for a
  // returning player: the first play and the first-run demo count as done.
  static void storeLevelChoice(PreferenceStore& prefs, int level);

 private:
  bool readRecordingHeader();
  std::optional<std::string> recordedSceneProblem() const;
  void startReplay();
  void startRecording();
  void startMonkey();
  std::string firstSceneName() const;
  bool loadFirstScene();
  void leaveFailedLoad(const std::string& scene);
  int finishAutoplay();
  // The status of a run that has ended, from what drove it (replay, bot, monkey, soak).
  int endStatus();
  // --frame-stats: the frame-time figures of the run, as one line of JSON; false (and said in
  // the log) when the file could not be written.
  bool writeFrameStats() const;
  std::string frameStatsJson() const;
  bool frameLimitReached() const;
  // The main loop ends: a quit, the frame limit or the end of a replay.
  bool runOver() const;
  // Takes the screenshot the options ask for once its time has come; true when done.
  bool screenshotDue();
  void paceFrame(double frameStartSeconds) const;

  Options options_;
  std::unique_ptr<DataFolderLock> folderLock_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<GameServices> services_;
  game::AutoplayBot* bot_ = nullptr;
  game::InputMonkey* monkey_ = nullptr;
  game::SoakRunner* soak_ = nullptr;
  RecordingHeader header_;
  InputRecorder* recorder_ = nullptr;
  InputReplayer* replayer_ = nullptr;
  // --scene was given: the first scene may then be a file of the player's own.
  bool sceneFromCommandLine_ = false;
  bool startFailed_ = false;
  bool screenshotWritten_ = true;  // false once --screenshot could not be written
  int exitStatus_ = 0;
};

}  // namespace blz
