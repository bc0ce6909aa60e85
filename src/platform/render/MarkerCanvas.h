#pragma once

#include <functional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Math.h"
#include "platform/render/PrimitiveShape.h"

namespace blz {

class Engine;

// What the debug view draws over the scene: markers of scene objects, colliders, triggers, the
// navigation mesh and camera frusta, as see-through solid shapes and thin lines. Painters
// registered by the program fill it each frame the view is shown; nothing is drawn, and no
// painter runs, while it is hidden.
class MarkerCanvas {
 public:
  struct Shape {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::mat4 model{1};  // the unit shape (a 1-unit cube, a sphere of diameter 1) to the world
    Color color;
  };
  using Painter = std::function<void(Engine&, MarkerCanvas&)>;

  // A cube of edge 1 or a sphere of radius 0.5 under `model`.
  void solid(PrimitiveShape shape, const glm::mat4& model, const Color& color);
  void solidCube(const glm::vec3& center, float edge, const Color& color);
  void solidSphere(const glm::vec3& center, float radius, const Color& color);
  // A line from a to b, `width` world units thick.
  void line(const glm::vec3& a, const glm::vec3& b, const Color& color, float width = 0.05f);
  // The twelve edges of the box that `model` makes of the unit cube.
  void wireBox(const glm::mat4& model, const Color& color, float width = 0.05f);

  const std::vector<Shape>& shapes() const { return shapes_; }
  void clear() { shapes_.clear(); }

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void addPainter(Painter painter) { painters_.push_back(std::move(painter)); }
  // Clears the canvas and, when visible, lets every painter draw.
  void paint(Engine& engine);

 private:
  std::vector<Shape> shapes_;
  std::vector<Painter> painters_;
  bool visible_ = false;
};

}  // namespace blz
