/*
 * Holds one line of the recording in hand, next_ with its frame nextFrame_, and lets the engine's
 * frame count decide when it is used. At a frame's start the lines due are applied until a digest
 * or the end is reached; those wait for frameUpdate() or finish(), because they describe the state
 * after the frame's work. readNext() fetches and checks the following line once the current one is
 * used. Any failure goes through fail(), which settles the verdict and asks the engine to quit;
 * the caller polls done() and then takes the exit status from finish().
 */
#include "platform/replay/InputReplayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/replay/InputEventCodec.h"
#include "platform/replay/InputRecorder.h"

namespace blz {
namespace {

using nlohmann::json;

// Longer than any line the game writes; a longer one is damage, not a recording.
constexpr std::size_t kMaxLineBytes = 1 << 20;

bool readLine(std::istream& in, std::string& line) {
  line.clear();
  // c is an int so that a 0xFF byte is not mistaken for EOF.
  for (int c; (c = in.get()) != EOF;) {
    if (c == '\n') return true;
    if (line.size() >= kMaxLineBytes) throw RecordingError("a line is longer than a megabyte");
    line += static_cast<char>(c);
  }
  // A last line without a newline still counts; false means the input ended with nothing more to
  // give.
  return !line.empty();
}

json parseLine(const std::string& text) {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number too large to hold
    std::string what = e.what();
    // Drops the library's tag: "[json.exception.parse_error.101] parse error at..." becomes "parse
    // error at...".
    if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
    throw RecordingError(what);
  }
}

std::uint64_t frameOf(const json& line) {
  // The parser stores whole numbers from zero up as unsigned, so -1 and 30.0 are both refused
  // here.
  if (!line.is_object() || !line.contains("f") || !line["f"].is_number_unsigned())
    throw RecordingError("every line after the first needs its frame \"f\" (a whole number)");
  return line["f"].get<std::uint64_t>();
}

std::string typeOf(const json& line) {
  if (!line.contains("type") || !line["type"].is_string())
    throw RecordingError("missing field \"type\"");
  return line["type"].get<std::string>();
}

}  // namespace

RecordingHeader InputReplayer::readHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RecordingError(file.string() + ": cannot open the recording");
  std::string line;
  try {
    if (!readLine(in, line)) throw RecordingError("the recording is empty");
    return RecordingHeader::fromJson(parseLine(line));
  } catch (const RecordingError& e) {
    throw RecordingError(file.string() + ": line 1: " + e.what());
  }
}

InputReplayer& InputReplayer::install(Engine& engine, const std::filesystem::path& file,
                                      DigestSource digest) {
  return engine.addSystem(std::make_unique<InputReplayer>(engine, file, std::move(digest)));
}

InputReplayer::InputReplayer(Engine& engine, const std::filesystem::path& file, DigestSource digest)
    : engine_(engine), file_(file), in_(file, std::ios::binary), digest_(std::move(digest)) {
  std::string header;
  try {
    // The header is read just to step over it; readHeader() parses it through a stream of its own.
    // lineNumber_ starts at 1, so a failure here names the header's line.
    if (!in_ || !readLine(in_, header)) throw RecordingError("cannot read the recording");
  } catch (const RecordingError& e) {
    fail(Verdict::Unreadable, e.what());
    return;
  }
  readNext();
  auto& input = engine.service<InputSystem>();
  input.ignoreDevices(true);
  input.setFrameStart([this] { frameStart(); });
}

InputReplayer::~InputReplayer() = default;

std::string InputReplayer::where() const {
  return file_.string() + ": line " + std::to_string(lineNumber_);
}

void InputReplayer::readNext() {
  // Emptied first, so a failure below leaves no stale line for frameStart(), frameUpdate() or
  // done() to act on.
  next_.reset();
  std::string text;
  try {
    if (!readLine(in_, text))
      return fail(Verdict::Unreadable, "the recording stops without its end");
    ++lineNumber_;
    json line = parseLine(text);
    const std::uint64_t frame = frameOf(line);
    // Called for its check alone: later code reads "type" as a string without testing it again.
    typeOf(line);
    // Must come before the subtraction below, which is unsigned and would wrap for a smaller
    // frame. With nextFrame_ at 30, a line for frame 29 is unreadable, 30 to 60 are accepted and
    // 61 is a divergence.
    if (frame < nextFrame_)
      throw RecordingError("frame " + std::to_string(frame) + " comes after frame " +
                           std::to_string(nextFrame_));
    // A recording has a digest every few frames up to its end line, so no line stands further
    // from the one before: a frame far past them would hold the replay running for ever.
    if (frame - nextFrame_ > InputRecorder::kCheckpointFrames)
      return fail(Verdict::Diverged,
                  where() + ": frame " + std::to_string(frame) + " stands " +
                      std::to_string(frame - nextFrame_) + " frames after frame " +
                      std::to_string(nextFrame_) + ", past the recording's last frame (a " +
                      "recording has a line at least every " +
                      std::to_string(InputRecorder::kCheckpointFrames) + " frames)");
    nextFrame_ = frame;
    next_ = std::move(line);
  } catch (const RecordingError& e) {
    fail(Verdict::Unreadable, e.what());
  }
}

void InputReplayer::frameStart() {
  const std::uint64_t frame = engine_.time().frameCount();
  while (verdict_ == Verdict::Running && next_ && nextFrame_ <= frame) {
    const std::string type = (*next_)["type"];
    // The line stays in next_, holding back whatever follows it. An input line standing after a
    // digest of the same frame is therefore applied at the next frame's start, which is why the
    // loop accepts frames already past.
    if (type == "digest" || type == "end") break;
    try {
      apply(*next_);
    } catch (const RecordingError& e) {
      return fail(Verdict::Unreadable, e.what());
    }
    readNext();
  }
}

void InputReplayer::apply(const json& line) {
  const std::string type = line["type"];
  if (type == "screen") {
    // Borrows the codec's checks on a window's size. A missing "w" or "h" is passed as null,
    // leaving the codec to judge it.
    const SDL_Event size = InputEventCodec::decode({{"type", "window"},
                                                    {"event", "size_changed"},
                                                    {"w", line.value("w", json())},
                                                    {"h", line.value("h", json())}});
    engine_.screen() = Screen{size.window.data1, size.window.data2};
  } else if (type == "reachability") {
    // Checked even when there is no device, so a bad value fails the replay on every setup.
    const Reachability value = RecordingHeader::reachabilityNamed(line.value("value", json()));
    if (auto* device = engine_.findService<Device>(); device && device->reachability() != value)
      device->setReachability(value);
  } else {
    engine_.service<Input>().injectEvent(InputEventCodec::decode(line));
  }
}

void InputReplayer::frameUpdate(Engine& engine) {
  const std::uint64_t frame = engine.time().frameCount();
  while (verdict_ == Verdict::Running && next_ && nextFrame_ <= frame &&
         (*next_)["type"] == "digest") {
    // The recorder writes a frame's digest on that frame; one left behind would hold every
    // line after it back, and the replay would run for ever.
    if (nextFrame_ < frame)
      return fail(Verdict::Diverged, where() + ": the digest of frame " +
                                         std::to_string(nextFrame_) + " comes after frame " +
                                         std::to_string(frame) + " has run");
    compare(*next_, frame);
    // compare() may have ended the replay; reading on is right only while it still runs.
    if (verdict_ == Verdict::Running) readNext();
  }
}

void InputReplayer::compare(const json& line, std::uint64_t frame) {
  try {
    const RunDigest recorded = RunDigest::fromJson(line.value("state", json()));
    if (auto difference = digest_().differenceFrom(recorded))
      fail(Verdict::Diverged,
           "the replay diverged at frame " + std::to_string(frame) + ": " + *difference);
  } catch (const RecordingError& e) {
    fail(Verdict::Unreadable, e.what());
  }
}

bool InputReplayer::done() const {
  if (verdict_ != Verdict::Running) return true;
  // The end line is never consumed by the frame functions, so it remains in next_ until finish()
  // compares it.
  return next_ && (*next_)["type"] == "end" && nextFrame_ <= engine_.time().frameCount();
}

int InputReplayer::finish() {
  // done() is also true after a failure, so the verdict is tested first; that way next_ is known
  // to hold the end line.
  if (verdict_ == Verdict::Running && done()) {
    compare(*next_, nextFrame_);
    if (verdict_ == Verdict::Running) {
      verdict_ = Verdict::Matched;
      message_ = "the replay matched the recording over " + std::to_string(nextFrame_) + " frames";
      Log::info(message_);
    }
  } else if (verdict_ == Verdict::Running) {
    fail(Verdict::Diverged, "the run ended at frame " +
                                std::to_string(engine_.time().frameCount()) +
                                " before the recording's end");
  }
  // A second call changes nothing and gives the same status, since the verdict is no longer
  // Running.
  switch (verdict_) {
    case Verdict::Matched:
      return 0;
    case Verdict::Diverged:
      return 1;
    default:
      return 2;
  }
}

void InputReplayer::fail(Verdict verdict, const std::string& message) {
  // The first failure wins: later ones neither replace its message nor log again.
  if (verdict_ != Verdict::Running) return;
  verdict_ = verdict;
  // Unreadable messages get the file and line here; a Diverged message must bring its own position
  // if it needs one.
  message_ = verdict == Verdict::Unreadable ? where() + ": " + message : message;
  Log::error(message_);
  engine_.requestQuit();
}

}  // namespace blz
