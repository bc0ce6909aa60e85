// Input recordings against damage: the input is a recording file, replayed on a headless engine
// with the input and device services, for at most a few hundred frames. A bad line must end the
// replay with a message, never crash it.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/replay/InputEventCodec.h"
#include "platform/replay/InputReplayer.h"

namespace {

constexpr int kMostFrames = 300;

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
  for (int frame = 0; frame < kMostFrames && !replayer.done() && !engine.quitRequested(); ++frame)
    engine.runFrame();
  replayer.finish();
  return 0;
}
