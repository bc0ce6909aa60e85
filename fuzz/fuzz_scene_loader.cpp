// The scene loader against damaged content: the input is a scene file, a template or the build
// list (the first byte chooses), and every one must load or end in a SceneLoadError.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "app/GameServices.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

namespace {

// Count is the number of real kinds and serves only as the divisor for the first byte: 7 % 3 = 1
// chooses Template, 5 % 3 = 2 BuildList.
enum class Kind : std::uint8_t { Scene, Template, BuildList, Count };

blz::Engine& engineOnContent(const std::filesystem::path& content) {
  // Built on the first call and kept for the whole process, so type registration runs once and a
  // later call's content path has no effect.
  static blz::Engine* engine = [&] {
    blz::Log::setEcho(false);
    blz::GameServices::registerAllTypes();
    blz::EngineConfig config;
    config.contentDir = content;
    config.buildList = {"Fuzz"};
    return new blz::Engine(config);
  }();
  return *engine;
}

void loadScene(blz::Engine& engine, const std::filesystem::path& file) {
  // Only SceneLoadError counts as a proper refusal. Another exception type passes through and ends
  // the fuzz run as a finding.
  try {
    blz::SceneLoader(engine).loadScene(file);
  } catch (const blz::SceneLoadError&) {
  }
}

void loadBuildList(const std::filesystem::path& content) {
  // No build list is set here, unlike in engineOnContent, and constructing the engine is the whole
  // test.
  blz::EngineConfig config;
  config.contentDir = content;
  try {
    blz::Engine engine(config);
  } catch (const blz::SceneLoadError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is nothing to choose by, and size - 1 would wrap round.
  if (size == 0) return 0;
  const auto kind = static_cast<Kind>(data[0] % static_cast<std::uint8_t>(Kind::Count));
  const std::filesystem::path content = fuzzFolder() / "content";
  blz::Engine& engine = engineOnContent(content);
  // The engine is shared and the file names repeat from input to input, so assets kept from the
  // previous one must not answer for this one.
  engine.assets().clear();
  blz::Log::clear();
  switch (kind) {
    case Kind::Scene:
      writeInput(content / "scenes" / "Fuzz.json", data + 1, size - 1);
      loadScene(engine, content / "scenes" / "Fuzz.json");
      break;
    case Kind::Template: {
      writeInput(content / "templates" / "Fuzz.json", data + 1, size - 1);
      // The template is reached through a small fixed scene that places it, so only the template
      // itself is damaged. The length written leaves out the literal's closing zero.
      const char placing[] = R"({"objects": [{"template": "Fuzz", "name": "Placed"}]})";
      writeInput(content / "scenes" / "Placing.json",
                 reinterpret_cast<const std::uint8_t*>(placing), sizeof placing - 1);
      loadScene(engine, content / "scenes" / "Placing.json");
      break;
    }
    default:
      writeInput(content / "scenes" / "build.json", data + 1, size - 1);
      loadBuildList(content);
      break;
  }
  return 0;
}
