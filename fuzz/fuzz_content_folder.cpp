// A whole content folder against damage: the input is a pack of its files (ContentPack.h), the
// build list, scenes and templates. They are written into a folder of their own and loaded as
// the game meets them: the build list, every scene it names, and every template placed in a
// scene of its own, each with the templates its fields name. Each must load or end in a
// SceneLoadError.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ContentPack.h"
#include "FuzzFiles.h"
#include "app/GameServices.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

namespace {

void tryLoad(blz::Engine& engine, const std::filesystem::path& scene) {
  try {
    blz::SceneLoader(engine).loadScene(scene);
  } catch (const blz::SceneLoadError&) {
  }
}

void loadFolder(const std::filesystem::path& content, const std::vector<std::string>& templates) {
  blz::EngineConfig config;
  config.contentDir = content;
  std::optional<blz::Engine> engine;
  try {
    engine.emplace(config);
  } catch (const blz::SceneLoadError&) {
    return;  // a damaged build list
  }
  for (const std::string& scene : engine->buildList())
    tryLoad(*engine, content / "scenes" / (scene + ".json"));
  const std::filesystem::path placing = fuzzFolder() / "placing.json";
  for (const std::string& name : templates) {
    std::ofstream(placing, std::ios::trunc)
        << R"({"objects": [{"template": ")" << name << R"(", "name": "Placed"}]})";
    tryLoad(*engine, placing);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    blz::Log::setEcho(false);
    blz::GameServices::registerAllTypes();
    return true;
  }();
  (void)ready;
  blz::Log::clear();
  const std::filesystem::path content = fuzzFolder() / "content";
  std::filesystem::remove_all(content);
  std::vector<std::string> templates;
  for (const ContentPack::File& file : ContentPack::unpack(data, size)) {
    writeInput(content / file.path, file.bytes.data(), file.bytes.size());
    if (file.path.parent_path() == "templates") templates.push_back(file.path.stem().string());
  }
  loadFolder(content, templates);
  return 0;
}
