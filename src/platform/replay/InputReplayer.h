#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/replay/RecordingHeader.h"
#include "platform/replay/RunDigest.h"

namespace blz {

class Engine;

// Plays an input recording back (--replay FILE): each recorded event is handed to the input
// system at the start of the frame it was recorded in, screen and reachability changes are made
// again, and the state is compared with the recorded digests as the frames come. The devices'
// own input is ignored meanwhile. The file is read a line at a time, however long it is. It
// lives as long as the engine, whose input system holds hooks into it.
class InputReplayer : public EngineSystem {
 public:
  enum class Verdict { Running, Matched, Diverged, Unreadable };

  // The recording's first line; throws RecordingError naming the file and line.
  static RecordingHeader readHeader(const std::filesystem::path& file);

  static InputReplayer& install(Engine& engine, const std::filesystem::path& file,
                                DigestSource digest);
  InputReplayer(Engine& engine, const std::filesystem::path& file, DigestSource digest);
  ~InputReplayer() override;

  void frameUpdate(Engine& engine) override;
  // The recorded run has ended (or the replay failed): stop running frames.
  bool done() const;
  // Compares the final state (once the last recorded frame has run) and says how it went:
  // exit status 0 when every digest matched, 1 naming the first frame and field that diverged,
  // 2 when the recording cannot be read.
  int finish();
  Verdict verdict() const { return verdict_; }
  const std::string& message() const { return message_; }

 private:
  void frameStart();
  void readNext();
  void apply(const nlohmann::json& line);
  void compare(const nlohmann::json& line, std::uint64_t frame);
  void fail(Verdict verdict, const std::string& message);
  std::string where() const;

  Engine& engine_;
  std::filesystem::path file_;
  std::ifstream in_;
  DigestSource digest_;
  std::optional<nlohmann::json> next_;
  std::uint64_t nextFrame_ = 0;
  std::uint64_t lineNumber_ = 1;
  Verdict verdict_ = Verdict::Running;
  std::string message_;
};

}  // namespace blz
