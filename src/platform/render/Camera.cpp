/*
 * Chooses the camera to draw from and converts between world space and screen pixels. Conversions
 * that involve the screen rest on two steps: pixelRect turns the fractional viewport into pixels,
 * and the shape of that rectangle goes through verticalFieldOfView. The projection matrix, the
 * rays and the point conversions all use both, so a change to either rule must reach all of them,
 * or picked points drift away from the drawn picture.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"

namespace blz {

Camera* Camera::main(Engine& engine) {
  const auto tagged = [](const Camera& c) {
    return c.activeAndEnabled() && c.object().hasTag("MainCamera");
  };
  if (Camera* camera = engine.findComponent<Camera>(tagged)) return camera;
  return engine.findComponent<Camera>([](const Camera& c) { return c.activeAndEnabled(); });
}

float Camera::verticalFieldOfView(float aspect) const {
  if (narrowestAspect <= 0 || aspect <= 0 || aspect >= narrowestAspect) return fieldOfView;
  // Holds tanHalf * aspect, the horizontal half extent, at its value for narrowestAspect. With 60
  // degrees, a narrowest shape of 16:9 and a 4:3 viewport, tan(30) = 0.577 becomes 0.770, about
  // 75.2 degrees.
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f) * narrowestAspect / aspect;
  return glm::degrees(2.0f * std::atan(tanHalf));
}

glm::mat4 Camera::viewMatrix() const {
  const glm::mat4 pose =
      glm::translate(glm::mat4(1), object().position()) * glm::mat4_cast(object().rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(const Screen& screen) const {
  const glm::vec4 rect = pixelRect(screen);
  const float aspect = rect.w > 0 ? rect.z / rect.w : 1.0f;
  return glm::perspective(glm::radians(verticalFieldOfView(aspect)), aspect, nearPlane, farPlane);
}

glm::vec4 Camera::pixelRect(const Screen& screen) const {
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  return {viewport.x * w, viewport.y * h, viewport.z * w, viewport.w * h};
}

// The direction in camera space (z = -1 plane) through a screen pixel.
glm::vec3 Camera::viewDirectionThrough(glm::vec2 pixel) const {
  const glm::vec4 rect = pixelRect(engine().screen());
  const float ndcX = rect.z > 0 ? 2.0f * (pixel.x - rect.x) / rect.z - 1.0f : 0.0f;
  // Pixel y runs down and camera y runs up, hence the flip: the top edge gives 1, the bottom edge
  // -1.
  const float ndcY = rect.w > 0 ? 1.0f - 2.0f * (pixel.y - rect.y) / rect.w : 0.0f;
  const float aspect = rect.w > 0 ? rect.z / rect.w : 1.0f;
  const float tanHalf = std::tan(glm::radians(verticalFieldOfView(aspect)) * 0.5f);
  return {ndcX * tanHalf * aspect, ndcY * tanHalf, -1.0f};
}

Ray Camera::screenPointToRay(glm::vec2 pixel) const {
  const glm::vec3 local = viewDirectionThrough(pixel);
  const glm::vec3 direction = glm::normalize(object().rotation() * local);
  // local has z = -1 and is not normalised, so scaling it by nearPlane lands on the near plane for
  // off-centre pixels too.
  const glm::vec3 origin = object().position() + object().rotation() * (local * nearPlane);
  return {origin, direction};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 local = glm::inverse(object().rotation()) * (world - object().position());
  const float distance = -local.z;
  const glm::vec4 rect = pixelRect(engine().screen());
  const float aspect = rect.w > 0 ? rect.z / rect.w : 1.0f;
  const float tanHalf = std::tan(glm::radians(verticalFieldOfView(aspect)) * 0.5f);
  // Replaces only a distance near zero. A negative one stays, so a point behind the camera comes
  // out mirrored about the viewport's centre, and the negative z marks it.
  const float divisor = std::abs(distance) > 1e-6f ? distance : 1e-6f;
  const float ndcX = local.x / (divisor * tanHalf * aspect);
  const float ndcY = local.y / (divisor * tanHalf);
  return {rect.x + (ndcX + 1.0f) * 0.5f * rect.z, rect.y + (1.0f - ndcY) * 0.5f * rect.w, distance};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screenPoint) const {
  const glm::vec3 local = viewDirectionThrough({screenPoint.x, screenPoint.y}) * screenPoint.z;
  return object().position() + object().rotation() * local;
}

}  // namespace blz
