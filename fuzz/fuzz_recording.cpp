// Input recordings against damage: the input is a recording file, replayed on a headless engine
// with the input and device services until it ends. A bad line must end the replay with a
// message, never crash it; and as no line stands more than a digest's spacing after the one
// before, however far its frame numbers jump, the replay must end within that many frames a
// line, or it would run for ever: the target stops there as a failure.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/replay/InputEventCodec.h"
#include "platform/replay/InputRecorder.h"
#include "platform/replay/InputReplayer.h"

namespace {

blz::RunDigest smallDigest(const blz::Engine& engine) {
  blz::RunDigest digest;
  digest.add("frame", std::to_string(engine.time().frameCount()));
  return digest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  blz::Log::setEcho(false);
  blz::Log::clear();
  const std::filesystem::path file = fuzzFolder() / "recording.jsonl";
  writeInput(file, data, size);
  try {
    blz::InputReplayer::readHeader(file);
  } catch (const blz::RecordingError&) {
    return 0;
  }
  blz::Engine engine(blz::EngineConfig{.buildList = {"None"}});
  blz::InputSystem::install(engine, /*headless=*/true);
  blz::Device::install(engine, {.headless = true});
  auto& replayer =
      blz::InputReplayer::install(engine, file, [&engine] { return smallDigest(engine); });
  const auto lines = static_cast<std::uint64_t>(std::count(data, data + size, '\n')) + 1;
  const std::uint64_t mostFrames = (lines + 1) * blz::InputRecorder::kCheckpointFrames;
  for (std::uint64_t frame = 0; frame < mostFrames && !replayer.done() && !engine.quitRequested();
       ++frame)
    engine.runFrame();
  if (!replayer.done() && !engine.quitRequested()) __builtin_trap();
  replayer.finish();
  return 0;
}
