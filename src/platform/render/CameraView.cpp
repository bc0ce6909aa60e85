/*
 * Gathers what drawing and culling need from a camera, or from a bare pair of matrices, into one
 * CameraView. Both ways cut the six planes from projection * view, so the planes are in world
 * space and seesSphere takes world positions directly. The planes do not follow later changes to
 * the matrices.
 */
#include "platform/render/CameraView.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace blz {
namespace {

// Gribb and Hartmann: the planes are sums and differences of the matrix's rows.
std::array<glm::vec4, 6> planesOf(const glm::mat4& m) {
  // glm indexes by column first, so a row takes one element from each column.
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  std::array<glm::vec4, 6> planes = {row3 + row0, row3 - row0, row3 + row1,
                                     row3 - row1, row3 + row2, row3 - row2};
  // Unit normals make dot + w a distance in world units, which seesSphere compares with a radius.
  for (auto& p : planes) p /= glm::length(glm::vec3(p));
  return planes;
}

}  // namespace

CameraView CameraView::of(const Camera& camera, const Screen& screen) {
  CameraView v;
  v.view = camera.viewMatrix();
  v.projection = camera.projectionMatrix(screen);
  v.viewProjection = v.projection * v.view;
  v.position = camera.object().position();
  v.forward = camera.object().forward();
  v.right = camera.object().right();
  v.up = camera.object().up();
  v.layerMask = camera.layerMask;
  const glm::vec4 rect = camera.pixelRect(screen);
  const float aspect = rect.w > 0 ? rect.z / rect.w : 1.0f;
  // A viewport 1080 pixels high at 60 degrees gives 540 / 0.577, about 935.
  v.pixelsPerUnit =
      rect.w * 0.5f / std::tan(glm::radians(camera.verticalFieldOfView(aspect)) * 0.5f);
  v.planes = planesOf(v.viewProjection);
  return v;
}

CameraView CameraView::fromMatrices(const glm::mat4& view, const glm::mat4& projection) {
  CameraView v;
  v.view = view;
  v.projection = projection;
  v.viewProjection = projection * view;
  // The inverse's columns are the camera's axes and position; forward is negated because a view
  // looks along -z.
  const glm::mat4 world = glm::inverse(view);
  v.position = glm::vec3(world[3]);
  v.forward = -glm::vec3(world[2]);
  v.right = glm::vec3(world[0]);
  v.up = glm::vec3(world[1]);
  v.planes = planesOf(v.viewProjection);
  return v;
}

bool CameraView::seesSphere(const glm::vec3& center, float radius) const {
  // Only a sphere wholly outside one plane is rejected, so one near a corner of the volume can
  // pass unseen.
  for (const auto& p : planes)
    if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
  return true;
}

}  // namespace blz
