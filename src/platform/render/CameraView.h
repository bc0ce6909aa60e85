#pragma once

#include <array>
#include <limits>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Screen.h"

namespace blz {

class Camera;

// One camera's matrices for this frame, and its view volume for culling.
struct CameraView {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::mat4 viewProjection{1};
  glm::vec3 position{0};
  glm::vec3 forward{0, 0, -1};
  glm::vec3 right{1, 0, 0};
  glm::vec3 up{0, 1, 0};
  int layerMask = -1;
  // On-screen pixels covered by one world unit at a distance of one unit.
  float pixelsPerUnit = 1;
  // Meshes wholly farther than this are not drawn: linear fog has covered them completely.
  float drawDistance = std::numeric_limits<float>::infinity();
  std::array<glm::vec4, 6> planes{};  // inward-facing: dot(plane.xyz, p) + plane.w >= 0 inside

  static CameraView of(const Camera& camera, const Screen& screen);
  // A view of these matrices alone (the sun's, for its shadow map): every layer, no fog.
  static CameraView fromMatrices(const glm::mat4& view, const glm::mat4& projection);
  bool seesSphere(const glm::vec3& center, float radius) const;
  bool seesLayer(int layer) const { return layer < 0 || layer > 31 || (layerMask >> layer) & 1; }
};

}  // namespace blz
