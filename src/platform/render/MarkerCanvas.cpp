/*
 * Collects debug shapes as unit primitives, each with a world matrix. Cubes, spheres, lines and
 * box edges all end in solid(), which appends to shapes_. paint() empties that list before running
 * the painters in the order they were added, so shapes do not pile up from frame to frame.
 */
#include "platform/render/MarkerCanvas.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace blz {

void MarkerCanvas::solid(PrimitiveShape shape, const glm::mat4& model, const Color& color) {
  shapes_.push_back({shape, model, color});
}

void MarkerCanvas::solidCube(const glm::vec3& center, float edge, const Color& color) {
  solid(PrimitiveShape::Box, glm::scale(glm::translate(glm::mat4(1), center), glm::vec3(edge)),
        color);
}

void MarkerCanvas::solidSphere(const glm::vec3& center, float radius, const Color& color) {
  solid(PrimitiveShape::Sphere,
        glm::scale(glm::translate(glm::mat4(1), center), glm::vec3(2 * radius)), color);
}

void MarkerCanvas::line(const glm::vec3& a, const glm::vec3& b, const Color& color, float width) {
  const glm::vec3 along = b - a;
  const float length = glm::length(along);
  // Too short to have a usable direction, and the next step divides by the length.
  if (length < 1e-6f) return;
  // A thin box from a to b: its z axis along the line, any two axes across it.
  const glm::vec3 z = along / length;
  // The cross product needs a hint that is not parallel to z, so a nearly vertical line takes the
  // x axis.
  const glm::vec3 hint = std::abs(z.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 x = glm::normalize(glm::cross(hint, z));
  const glm::vec3 y = glm::cross(z, x);
  glm::mat4 model(1);
  model[0] = glm::vec4(x * width, 0);
  model[1] = glm::vec4(y * width, 0);
  model[2] = glm::vec4(z * length, 0);
  model[3] = glm::vec4((a + b) * 0.5f, 1);
  solid(PrimitiveShape::Box, model, color);
}

void MarkerCanvas::wireBox(const glm::mat4& model, const Color& color, float width) {
  std::array<glm::vec3, 8> corner;
  // Bits 0, 1 and 2 of i choose the x, y and z side: corner 5 is (0.5, -0.5, 0.5).
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 local((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f,
                          1);
    corner[static_cast<std::size_t>(i)] = glm::vec3(model * local);
  }
  // Going from a clear bit to a set one draws each edge once; corner 1 leads to 3 and 5.
  for (int i = 0; i < 8; ++i)
    for (int bit : {1, 2, 4})
      if (!(i & bit))
        line(corner[static_cast<std::size_t>(i)], corner[static_cast<std::size_t>(i | bit)], color,
             width);
}

void MarkerCanvas::paint(Engine& engine) {
  shapes_.clear();
  if (!visible_) return;
  for (const Painter& painter : painters_) painter(engine, *this);
}

}  // namespace blz
