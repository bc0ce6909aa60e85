#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace blz {

// A reusable subtree of objects from content/templates/<name>.json, parsed once. Scenes place
// it with overrides; Engine::copyTemplate copies it at run time.
struct Template {
  std::string name;
  std::filesystem::path file;
  nlohmann::json root;
};

}  // namespace blz
