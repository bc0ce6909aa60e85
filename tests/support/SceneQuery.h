#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace support {

// How every test harness reads the scene: objects by their path from a scene root, active or
// not, through the engine's own look-up.
class SceneQuery {
 public:
  // The object at `path` ("HUD/PauseButton", or a root's bare name); throws when there is none.
  static blz::SceneObject& object(const blz::Engine& engine, std::string_view path) {
    if (blz::SceneObject* found = find(engine, path)) return *found;
    throw std::runtime_error("no object " + std::string(path));
  }
  static bool exists(const blz::Engine& engine, std::string_view path) {
    return find(engine, path) != nullptr;
  }
  template <class T>
  static T& component(const blz::Engine& engine, std::string_view path) {
    if (T* found = object(engine, path).component<T>()) return *found;
    throw std::runtime_error("no such component on " + std::string(path));
  }
  // How many scene roots have this name.
  static int rootsNamed(const blz::Engine& engine, std::string_view name) {
    int count = 0;
    for (const auto& root : engine.roots()) count += root->name() == name ? 1 : 0;
    return count;
  }

 private:
  // A bare name is a root's; the engine's look-up by name would search the whole tree.
  static blz::SceneObject* find(const blz::Engine& engine, std::string_view path) {
    if (path.find('/') != std::string_view::npos)
      return engine.find(path, blz::Lookup::IncludeInactive);
    for (const auto& root : engine.roots())
      if (root->name() == path) return root.get();
    return nullptr;
  }
};

}  // namespace support
