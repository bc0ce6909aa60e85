/*
 * Turns a JSON mesh file into CPU vertices and triangles, refusing malformed input instead of
 * repairing it. loadFromContent checks the name, finds the file, passes its text to parse and
 * measures the resulting mesh. parse reads its lists through one shared helper and throws at the
 * first fault, which loadFromContent turns into a warning and a null result.
 */
#include "platform/render/MeshModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/ContentFile.h"
#include "platform/core/ContentPath.h"
#include "platform/core/Log.h"

namespace blz {
namespace {

// Reads one flat list and throws, naming the field, unless it is an array of finite numbers whose
// length is a multiple of `group`; an empty list passes.
std::vector<float> numbers(const nlohmann::json& file, const char* field, std::size_t group) {
  const auto it = file.find(field);
  if (it == file.end() || !it->is_array())
    throw std::runtime_error(std::string("\"") + field + "\" must be a list of numbers");
  std::vector<float> out;
  out.reserve(it->size());
  for (const auto& value : *it) {
    if (!value.is_number() || !std::isfinite(value.get<double>()))
      throw std::runtime_error(std::string("\"") + field +
                               "\" holds something other than a number");
    out.push_back(value.get<float>());
  }
  if (out.size() % group != 0)
    throw std::runtime_error(std::string("\"") + field + "\" must hold groups of " +
                             std::to_string(group) + " numbers");
  return out;
}

}  // namespace

MeshData MeshModel::parse(std::string_view text) {
  // The flags turn exceptions off and let the file hold comments, so bad syntax comes back as a
  // discarded value, tested next.
  const nlohmann::json file = nlohmann::json::parse(text, nullptr, false, true);
  if (file.is_discarded() || !file.is_object()) throw std::runtime_error("not a JSON object");
  const std::vector<float> positions = numbers(file, "positions", 3);
  const std::vector<float> normals = numbers(file, "normals", 3);
  const std::vector<float> uvs = numbers(file, "uvs", 2);
  const std::vector<float> indices = numbers(file, "indices", 3);
  const std::size_t count = positions.size() / 3;
  if (normals.size() / 3 != count || uvs.size() / 2 != count)
    throw std::runtime_error("\"normals\" and \"uvs\" must have one entry per position");
  if (indices.empty()) throw std::runtime_error("\"indices\" holds no triangle");
  // An empty list counts the same as a missing one: the vertices then get 1.
  const std::vector<float> occlusion =
      file.contains("occlusion") ? numbers(file, "occlusion", 1) : std::vector<float>{};
  if (!occlusion.empty() && occlusion.size() != count)
    throw std::runtime_error("\"occlusion\" must have one entry per position");
  MeshData mesh;
  mesh.vertices.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    mesh.vertices[i] = {{positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]},
                        {normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]},
                        {uvs[2 * i], uvs[2 * i + 1]},
                        occlusion.empty() ? 1.0f : std::clamp(occlusion[i], 0.0f, 1.0f)};
  mesh.indices.reserve(indices.size());
  for (float index : indices) {
    // Indices arrive as floats, so whole numbers are checked for too: with 4 vertices, 3 passes
    // while 4, -1 and 1.5 throw. The cast below relies on this.
    if (index < 0 || index >= static_cast<float>(count) || std::floor(index) != index)
      throw std::runtime_error("\"indices\" names a vertex that is not there: " +
                               std::to_string(index));
    mesh.indices.push_back(static_cast<std::uint32_t>(index));
  }
  return mesh;
}

std::shared_ptr<MeshModel> MeshModel::loadFromContent(const std::filesystem::path& contentDir,
                                                      std::string_view name) {
  // Checked before the name becomes part of a path, since joining an absolute path would replace
  // the content folder altogether.
  if (!ContentPath::staysInside(name)) {
    Log::warning("mesh \"" + std::string(name) + "\" is not a file name inside the content folder");
    return nullptr;
  }
  std::filesystem::path file = contentDir / "meshes" / std::filesystem::path(name);
  if (file.extension().empty()) file += ".json";
  if (!ContentPath::isFile(file)) {
    Log::warning("mesh " + file.string() + " is missing");
    return nullptr;
  }
  auto model = std::make_shared<MeshModel>();
  try {
    model->data = parse(ContentFile::read(file));
  } catch (const ContentFileError& e) {
    Log::warning(std::string("mesh cannot be read: ") + e.what());
    return nullptr;
  } catch (const std::exception& e) {
    Log::warning("mesh " + file.string() + " cannot be read: " + e.what());
    return nullptr;
  }
  model->name = std::string(name);
  model->radius = model->data.boundingRadius();
  // The box is centred on the origin, not on the mesh, so the farther side decides: x running from
  // -1 to 3 gives a half size of 3 and an extent of 6.
  glm::vec3 half(0);
  for (const MeshVertex& v : model->data.vertices) half = glm::max(half, glm::abs(v.position));
  model->extent = half * 2.0f;
  return model;
}

}  // namespace blz
