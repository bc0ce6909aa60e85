#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/render/MeshData.h"

namespace blz {

// A mesh made by the content tools, loaded once per run and shared by every renderer that
// names it. Scene files name it by file name ("truck_cab" or "truck_cab.json") in
// content/meshes/. The file is JSON with flat number lists, three triangle corners at a time:
//   {"positions": [x, y, z, ...], "normals": [x, y, z, ...], "uvs": [u, v, ...],
//    "indices": [a, b, c, ...], "occlusion": [share, ...]}
// "occlusion" is optional: the share of the sky each vertex sees (0 to 1, baked), 1 without it.
struct MeshModel {
  std::string name;
  MeshData data;
  float radius = 0;     // of the sphere around the origin holding every vertex
  glm::vec3 extent{0};  // the box around the origin holding every vertex, twice its half size

  // Null, with a log line naming the file and the field, when the mesh is missing or malformed.
  static std::shared_ptr<MeshModel> loadFromContent(const std::filesystem::path& contentDir,
                                                    std::string_view name);
  // The mesh in `text`; throws std::runtime_error naming the field that is wrong.
  static MeshData parse(std::string_view text);
};

}  // namespace blz
