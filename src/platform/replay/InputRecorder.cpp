/*
 * Keeps one output stream whose state steers the rest: once it goes bad, lines are dropped and the
 * game runs on. The constructor writes the header, then hooks into the input services, so nothing
 * can precede the header. Events, changes noticed at a frame's start and periodic digests all pass
 * through write(), which stamps the frame number. finish() still asks the engine for its frame and
 * takes a last digest, so it must run while both are usable.
 */
#include "platform/replay/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/replay/InputEventCodec.h"

namespace blz {

InputRecorder& InputRecorder::install(Engine& engine, const std::filesystem::path& file,
                                      const RecordingHeader& header, DigestSource digest) {
  return engine.addSystem(std::make_unique<InputRecorder>(engine, file, header, std::move(digest)));
}

InputRecorder::InputRecorder(Engine& engine, const std::filesystem::path& file,
                             const RecordingHeader& header, DigestSource digest)
    : engine_(engine), file_(file), out_(file, std::ios::trunc), digest_(std::move(digest)) {
  if (!out_) {
    reportFailure("cannot be opened");
    return;
  }
  out_ << header.toJson().dump() << '\n' << std::flush;
  if (!out_) {
    reportFailure("cannot be written");
    return;
  }
  // frameStart() compares with these, so a line is written just for what differs from the starting
  // values.
  screen_ = engine.screen();
  reachability_ = header.reachability;
  engine.service<Input>().addEventListener([this](const SDL_Event& event) {
    if (auto line = InputEventCodec::encode(event)) write(engine_.time().frameCount(), *line);
  });
  engine.service<InputSystem>().setFrameStart([this] { frameStart(); });
}

InputRecorder::~InputRecorder() = default;

// Changes that come from outside the input events: the window's drawable size, and the
// internet switched by the device or the game.
void InputRecorder::frameStart() {
  // Cleared so that reportFailure() gives the reason for this flush, not an errno left by an
  // earlier unrelated call.
  errno = 0;
  if (out_) out_.flush();
  if (!out_) return reportFailure("could not be written in full");
  const std::uint64_t frame = engine_.time().frameCount();
  const Screen& screen = engine_.screen();
  if (screen.width != screen_.width || screen.height != screen_.height) {
    screen_ = screen;
    write(frame, {{"type", "screen"}, {"w", screen.width}, {"h", screen.height}});
  }
  const auto* device = engine_.findService<Device>();
  if (device && device->reachability() != reachability_) {
    reachability_ = device->reachability();
    write(frame, {{"type", "reachability"}, {"value", RecordingHeader::nameOf(reachability_)}});
  }
}

void InputRecorder::frameUpdate(Engine& engine) {
  const std::uint64_t frame = engine.time().frameCount();
  // Passes on frames 0, 30, 60 and so on. InputReplayer treats a gap of more than
  // kCheckpointFrames between lines as a divergence, so digests must not be spaced wider.
  if (frame % kCheckpointFrames == 0)
    write(frame, {{"type", "digest"}, {"state", digest_().toJson()}});
}

void InputRecorder::finish() {
  if (finished_) return;
  // Set before the end line goes out: from here write() accepts nothing but "end", so no late
  // event can follow it.
  finished_ = true;
  errno = 0;
  if (out_) {
    write(engine_.time().frameCount(), {{"type", "end"}, {"state", digest_().toJson()}});
    out_.close();
  }
  if (!out_) reportFailure("could not be written in full");
}

// Once: the run goes on, and the program ends with the failure (ok() is false from now).
void InputRecorder::reportFailure(const std::string& what) {
  if (failureReported_) return;
  failureReported_ = true;
  // Copied first, since building the message may change errno.
  const int error = errno;
  Log::error("the input recording " + file_.string() + " " + what +
             (error ? std::string(": ") + std::strerror(error) : std::string()));
  out_.setstate(std::ios::badbit);
}

void InputRecorder::write(std::uint64_t frame, nlohmann::json line) {
  if (!out_ || (finished_ && line["type"] != "end")) return;
  nlohmann::json framed = {{"f", frame}};
  // Frame 30 with {"type": "digest"} becomes {"f": 30, "type": "digest"} plus its state.
  framed.update(line);
  out_ << framed.dump() << '\n';
}

}  // namespace blz
