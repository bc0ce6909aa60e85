/*
 * Looks up named links in the engine's scene settings and passes them to the device; open() goes
 * through find() and stops with a warning when that returns nothing.
 */
#include "frontend/SceneLinks.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace game {

std::optional<std::string> SceneLinks::find(const blz::Engine& engine, std::string_view name) {
  const auto& settings = engine.sceneSettings();
  // Settings, "links" or an entry of the wrong JSON type count as no link, so a malformed scene
  // does not throw here.
  if (!settings.is_object()) return std::nullopt;
  const auto links = settings.find("links");
  if (links == settings.end() || !links->is_object()) return std::nullopt;
  const auto link = links->find(std::string(name));
  if (link == links->end() || !link->is_string()) return std::nullopt;
  return link->get<std::string>();
}

void SceneLinks::open(blz::Engine& engine, std::string_view name) {
  const auto link = find(engine, name);
  if (!link) {
    blz::Log::warning("The scene \"" + engine.activeSceneName() + "\" has no link \"" +
                      std::string(name) + "\"");
    return;
  }
  // Without a Device service nothing opens, and nothing is logged.
  if (auto* device = engine.findService<blz::Device>()) device->openLink(*link);
}

}  // namespace game
