#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/SceneObject.h"

namespace blz {

class Engine;
struct Template;

// Builds objects from the JSON scene format:
//   { "settings": {...}, "objects": [ OBJECT, ... ] }
//   OBJECT = { "name": "Truck", "tag": "Player", "layer": 0, "active": true,
//              "position": [x, y, z], "rotation": [pitch, yaw, roll] or {"quat": [x, y, z, w]},
//              "scale": [x, y, z] or s,
//              "components": [ { "type": "VehicleController", "enabled": true, FIELD: VALUE... } ],
//              "children": [ OBJECT, ... ] }
//          | { "template": "FireTruck", ...the keys above (the instance's own values),
//              "overrides": { "Child/Path": { "active": false, "ComponentType": { FIELD: VALUE } }
//              } }
// Comments are allowed. A file only writes values that differ from the defaults. Loading is
// all or nothing: any fault throws one SceneLoadError naming file, object path and field, and
// nothing of the file enters the scene.
class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine) : engine_(engine) {}

  struct Scene {
    std::vector<std::unique_ptr<SceneObject>> roots;
    nlohmann::json settings;
  };
  // The objects of a scene file, built but not yet in the engine's scene.
  Scene loadScene(const std::filesystem::path& file);
  // A copy of a template, built but not yet in the scene.
  std::unique_ptr<SceneObject> buildTemplate(const Template& source);

  // Reads a JSON file with comments; syntax errors give the line and column.
  static nlohmann::json parseFile(const std::filesystem::path& file);

 private:
  struct Build;
  template <class Load>
  static auto guarded(const std::filesystem::path& file, const Build& build, Load&& load);
  Engine& engine_;
};

}  // namespace blz
