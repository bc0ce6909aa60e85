/*
 * Filters the lights by kind and darkness, then sorts just as many as the caller wants to the
 * front and drops the rest.
 */
#include "platform/render/LocalLights.h"

#include <algorithm>
#include <tuple>

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"

namespace blz {

std::vector<const Light*> LocalLights::choose(const std::vector<Light*>& lights,
                                              const glm::vec3& viewPosition, bool dark,
                                              std::size_t most) {
  std::vector<const Light*> out;
  for (const Light* light : lights)
    if (light->kind != LightKind::Directional && (dark || !light->onlyWhenDark))
      out.push_back(light);
  const auto rank = [&](const Light* l) {
    // Distance to the edge of the light's range, negative inside it: a light 30 away with range 25
    // scores 5 and beats one 12 away with range 4, which scores 8.
    const float reach = glm::length(l->object().position() - viewPosition) - l->range;
    return std::tuple(l->kind != LightKind::Spot, reach);
  };
  const std::size_t count = std::min(out.size(), most);
  std::partial_sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(count), out.end(),
                    [&](const Light* a, const Light* b) { return rank(a) < rank(b); });
  out.resize(count);
  return out;
}

}  // namespace blz
