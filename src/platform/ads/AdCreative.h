#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Math.h"
#include "platform/ui/ShapeSprites.h"

namespace blz {

// One house ad: its words, its colours and a picture made of shapes, drawn by the UI. A
// creative file in content/ads/ describes one; `formats` says where it may appear.
struct AdCreative {
  // One shape of the picture, in a 400 x 200 box (y down).
  struct Shape {
    ImageShape shape = ImageShape::Rectangle;
    glm::vec2 at{0};
    glm::vec2 size{10};
    float rotation = 0;  // degrees, clockwise on screen
    Color color;
  };

  std::string id;
  bool banner = true;
  bool interstitial = true;
  bool rewarded = true;
  std::string headline;
  std::string body;
  std::string action;  // the call to action ("OPEN THE GARAGE")
  Color background{0.08f, 0.1f, 0.15f, 1};
  Color accent{0.84f, 0.15f, 0.24f, 1};
  std::vector<Shape> picture;
};

}  // namespace blz
