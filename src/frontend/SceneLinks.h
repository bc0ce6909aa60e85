#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace blz {
class Engine;
}

namespace game {

// The web links a front-end scene carries as settings:
//   "settings": {"links": {"privacyPolicy": "https://...", "gamePage": "...", ...}}
class SceneLinks {
 public:
  static std::optional<std::string> find(const blz::Engine& engine, std::string_view name);
  // Hands the link to the device's opener; a missing link is logged and opens nothing.
  static void open(blz::Engine& engine, std::string_view name);
};

}  // namespace game
