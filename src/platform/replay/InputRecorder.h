#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Screen.h"
#include "platform/device/Reachability.h"
#include "platform/replay/RecordingHeader.h"
#include "platform/replay/RunDigest.h"

namespace blz {

class Engine;

// Writes an input recording while the game runs (--record FILE): the header, then every input
// event the game handles with its frame number (the player's and those injected by the bot),
// changes of screen size and reachability, a digest of the state every kCheckpointFrames and,
// from finish(), the final digest. One JSON object a line, flushed every frame, so a run that
// crashes still leaves a recording that replays up to the crash. It lives as long as the engine,
// whose input system holds hooks into it.
class InputRecorder : public EngineSystem {
 public:
  static constexpr std::uint64_t kCheckpointFrames = 30;

  // Adds the recorder to the engine (after its input system) and writes the header; check ok().
  static InputRecorder& install(Engine& engine, const std::filesystem::path& file,
                                const RecordingHeader& header, DigestSource digest);
  InputRecorder(Engine& engine, const std::filesystem::path& file, const RecordingHeader& header,
                DigestSource digest);
  ~InputRecorder() override;

  // False once the file could not be opened or written (said once in the log).
  bool ok() const { return static_cast<bool>(out_); }
  void frameUpdate(Engine& engine) override;
  // Writes the end line with the final digest; the recording is complete.
  void finish();

 private:
  void frameStart();
  void write(std::uint64_t frame, nlohmann::json line);
  void reportFailure(const std::string& what);

  Engine& engine_;
  std::filesystem::path file_;
  std::ofstream out_;
  DigestSource digest_;
  Screen screen_;
  Reachability reachability_ = Reachability::LocalNetwork;
  bool finished_ = false;
  bool failureReported_ = false;
};

}  // namespace blz
